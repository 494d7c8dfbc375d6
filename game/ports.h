#pragma once

#include "geometry.h"
#include "picture.h"

#include <vector>

namespace crumblet {

constexpr int kClientWidth = 632;
constexpr int kClientHeight = 453;

// What the rules need of the main window on screen.
class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;
    // The outer width, frame included: the right edge for wrapping and for breads coming in.
    virtual int outerWidth() const = 0;
    // The outer top-left corner on the screen, frame included.
    virtual Point outerPosition() const = 0;
    // Shows the composed back buffer, of which only the changed rectangles differ from the last one
    // shown.
    virtual void present(const Surface& backBuffer, const std::vector<Rect>& changed) = 0;
    // Shows the window and brings it to the front.
    virtual void bringToFront() = 0;
};

// The mouse cursor, in screen coordinates.
class CursorPort {
public:
    virtual ~CursorPort() = default;
    virtual Point position() const = 0;
    virtual void moveTo(Point p) = 0;
};

// The shop window as the status window's pictures use it.
class ShopPort {
public:
    virtual ~ShopPort() = default;
    // Makes the shop visible and brings it to the front; its show handler runs only when it was hidden.
    virtual void open() = 0;
};

// The windows the rules talk to. They are attached once the toolkit has built them; until then,
// and in tests that need no screen, the rules go on without them.
struct Ports {
    MainWindowPort* mainWindow = nullptr;
    CursorPort* cursor = nullptr;
    ShopPort* shop = nullptr;

    // W: the main window's outer width, read anew at every use; the client width without a window.
    int outerWidth() const { return mainWindow ? mainWindow->outerWidth() : kClientWidth; }
};

// The windows attached to the rules for as long as it lives, all in one place: the windows go
// before the game that talks to them.
class AttachedPorts {
public:
    AttachedPorts(Ports& ports, Ports windows) : ports_(ports) { ports_ = windows; }
    ~AttachedPorts() { ports_ = {}; }
    AttachedPorts(const AttachedPorts&) = delete;
    AttachedPorts& operator=(const AttachedPorts&) = delete;

private:
    Ports& ports_;
};

} // namespace crumblet

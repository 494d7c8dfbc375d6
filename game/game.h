#pragma once

#include "bread_scratch.h"
#include "dialogs.h"
#include "game_state.h"
#include "gauge.h"
#include "observed.h"
#include "picture.h"
#include "pictures.h"
#include "random.h"
#include "scheduler.h"
#include "status_window_state.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace crumblet {

constexpr int kClientWidth = 632;
constexpr int kClientHeight = 453;

// What the game needs of the main window on screen.
class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;
    // The outer width, frame included: the right edge for wrapping and for breads coming in.
    virtual int outerWidth() const = 0;
    // Shows the composed back buffer.
    virtual void present(const Surface& backBuffer) = 0;
};

// A picture file read from disk: the image, or why it could not be read.
struct PictureLoad {
    std::optional<Surface> image;
    std::string error;
};
using PictureReader = std::function<PictureLoad(const std::string& fileName)>;

// A usable item's tool: its availability (the use actions come with the items).
struct Tool {
    bool available = true;
};

// The main window's rules: its state, timers and handlers. Toolkit-free; the Qt window shows it and
// turns input into handler calls.
class Game {
public:
    Game(Scheduler& scheduler, RandomSource& random, Dialogs& dialogs, StatusWindowState& status,
         const Pictures& pictures);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void attachWindow(MainWindowPort* window) { window_ = window; }

    // Creation: loads the background and gives the state its first values.
    void FormCreate(const PictureReader& read);

    // Timer handlers.
    void Timer1Timer();
    void Timer2Timer();
    void Timer4Timer();

    // Window events.
    void FormResize();

    // Start-up's part: the start level taken and the first flight placed.
    void placeFirstFlight(int startLevel);

    int outerWidth() const;
    const Surface& backBuffer() const { return pani2; }
    const Surface* background() const { return Image4 ? &*Image4 : nullptr; }
    const Pictures& pictures() const { return pictures_; }

    GameState state;
    StatusWindowState& status;

    Timer& Timer1;
    Timer& lrctl;
    Timer& Timer2;
    Timer& Timer3;
    Timer& Timer4;
    Timer& stopt;
    Timer& ami;
    Timer& Timer5;
    Timer& slow;
    Timer& Timer6;
    Timer& rctr;
    Timer& Timer7;

    // Controls of the main window that the view shows.
    Gauge cgp{0, 26, 0};
    Observed<std::string> Label6{"0,0"};
    Observed<bool> Panel4Visible{false};
    std::array<Observed<bool>, 5> speedButtonEnabled{Observed<bool>{true}, Observed<bool>{true}, Observed<bool>{true},
                                                     Observed<bool>{true}, Observed<bool>{true}};

    Tool ToolButton1, ToolButton2, ToolButton3, ToolButton4, ToolButton5;

private:
    void wrapAtEdges(Sprite& sprite) const;
    void reenterBread(int i);
    void wobbleBread(int i);
    void drawBread(int i);
    void drawBackground();
    void refreshItemAvailability();
    void writeCountTexts();
    const Picture* itemPicture(int code) const;

    RandomSource& random_;
    Dialogs& dialogs_;
    const Pictures& pictures_;
    MainWindowPort* window_ = nullptr;

    std::optional<Surface> Image4; // the background
    Surface pani2{kClientWidth, kClientHeight, kWhite}; // the back buffer
    BreadScratch scratch_;
};

} // namespace crumblet

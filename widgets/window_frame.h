#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>

#include <optional>
#include <vector>

class QWidget;

namespace crumblet {

// A top-level window with the frame and title bar the window manager draws around it, known already
// before the window is first shown, so that windows can be placed by their outer edges before they
// appear. Where nothing draws a frame, the outer edges are the window's own.
class WindowFrame {
public:
    // The frames of several windows, the window manager asked about all of them before any answer
    // is awaited, so that the round trips overlap.
    static std::vector<WindowFrame> of(const std::vector<QWidget*>& windows);

    QMargins margins() const { return margins_; }
    QSize outerSize() const;
    // Places the window so that the outer top-left corner lands on the point.
    void moveOuterTo(QPoint topLeft) const;

private:
    WindowFrame(QWidget& window, std::optional<QMargins> asked);

    QWidget& window_;
    QMargins margins_;
};

} // namespace crumblet

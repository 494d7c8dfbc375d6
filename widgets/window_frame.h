#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>

class QWidget;

namespace crumblet {

// A top-level window with the frame and title bar the window manager draws around it, known already
// before the window is first shown, so that windows can be placed by their outer edges before they
// appear. Where nothing draws a frame, the outer edges are the window's own.
class WindowFrame {
public:
    explicit WindowFrame(QWidget& window);

    QMargins margins() const { return margins_; }
    QSize outerSize() const;
    // Places the window so that the outer top-left corner lands on the point.
    void moveOuterTo(QPoint topLeft) const;

private:
    QWidget& window_;
    QMargins margins_;
};

} // namespace crumblet

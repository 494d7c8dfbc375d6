#pragma once

#include <QAbstractNativeEventFilter>

#include <cstdint>

class QWidget;

namespace crumblet {

// While a modal box is open the game's other windows take no input, so a box that the window manager
// minimised anyway would leave a game that nothing on screen can answer. While a BoxRecall exists, a
// mouse button pressed on any of the program's windows brings its box back: restored, raised and
// active. The toolkit drops such presses before any of its own event filters, so the window system's
// events are watched.
class BoxRecall final : public QAbstractNativeEventFilter {
public:
    explicit BoxRecall(QWidget& box);
    ~BoxRecall() override;
    BoxRecall(const BoxRecall&) = delete;
    BoxRecall& operator=(const BoxRecall&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    bool isPress(const void* message) const;

    QWidget& box_;
    std::uint8_t inputOpcode_;
};

} // namespace crumblet

#pragma once

#include <QAbstractNativeEventFilter>
#include <QMetaObject>

#include <cstdint>

class QWidget;

namespace crumblet {

// A window that must not stay lost behind a window manager's minimise: a modal box, while the game's
// other windows take no input, or the status window, which stands beside the game for the whole run
// and has no place in a task bar to come back from. While a WindowRecall exists, a mouse button
// pressed on any of the program's windows, or another of them made the active one, brings the window
// back while it is shown: restored, raised, and active unless it takes no focus. The toolkit drops
// presses on a window that a modal box blocks before any of its own event filters, so the window
// system's events are watched.
class WindowRecall final : public QAbstractNativeEventFilter {
public:
    explicit WindowRecall(QWidget& window);
    ~WindowRecall() override;
    WindowRecall(const WindowRecall&) = delete;
    WindowRecall& operator=(const WindowRecall&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    bool isPress(const void* message) const;

    QWidget& window_;
    std::uint8_t inputOpcode_;
    QMetaObject::Connection activation_;
};

} // namespace crumblet

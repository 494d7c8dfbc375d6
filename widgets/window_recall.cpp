#include "window_recall.h"

#include "window_system.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace crumblet {

namespace {

// The X input extension's events for a pressed button and a touch that begins (XI2.h): the toolkit
// takes the mouse through that extension where the server has it, and through core events elsewhere.
constexpr std::uint16_t kXiButtonPress = 4;
constexpr std::uint16_t kXiTouchBegin = 18;

// The major opcode that marks the input extension's events; 0 without the extension or without X11.
std::uint8_t inputExtensionOpcode()
{
    xcb_connection_t* c = x11Connection();
    if (!c)
        return 0;
    constexpr char name[] = "XInputExtension";
    const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
        xcb_query_extension_reply(c, xcb_query_extension(c, sizeof name - 1, name), nullptr), &std::free);
    return reply && reply->present ? reply->major_opcode : 0;
}

void recall(QWidget& window)
{
    if (window.isVisible()) // closed meanwhile by the very click; a minimised window still counts as shown
        bringForward(window);
}

} // namespace

WindowRecall::WindowRecall(QWidget& window) : window_(window), inputOpcode_(inputExtensionOpcode())
{
    QCoreApplication::instance()->installNativeEventFilter(this);
    // Another of the program's windows activated: by a click, a key of the window manager's, or its
    // task bar.
    activation_ = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &window, [w = &window](QWindow* now) {
        if (now && now != w->windowHandle())
            recall(*w);
    });
}

WindowRecall::~WindowRecall()
{
    QObject::disconnect(activation_);
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool WindowRecall::isPress(const void* message) const
{
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto type = event->response_type & 0x7f; // the high bit marks a sent event
    if (type == XCB_BUTTON_PRESS)
        return true;
    if (type != XCB_GE_GENERIC || inputOpcode_ == 0)
        return false;
    const auto* generic = static_cast<const xcb_ge_generic_event_t*>(message);
    return generic->extension == inputOpcode_ &&
           (generic->event_type == kXiButtonPress || generic->event_type == kXiTouchBegin);
}

bool WindowRecall::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType == "xcb_generic_event_t" && isPress(message))
        QTimer::singleShot(0, &window_, [w = &window_] { recall(*w); }); // once the press has been dealt with
    return false; // the toolkit goes on as usual and refuses the press to a blocked window
}

} // namespace crumblet

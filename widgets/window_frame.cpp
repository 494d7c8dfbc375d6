#include "window_frame.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace crumblet {

namespace {

// How long the window manager may take to answer; it usually does within milliseconds.
constexpr std::chrono::milliseconds kAnswerWait{1000};
constexpr std::chrono::milliseconds kPollInterval{2};

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t atom(xcb_connection_t* c, std::string_view name)
{
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A property's 32-bit values; empty when it is missing or of another type.
std::vector<std::uint32_t> property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                                    std::uint32_t count)
{
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, count), nullptr));
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + reply->value_len};
}

struct Atoms {
    xcb_atom_t wmCheck, supported, requestExtents, extents;
};

// Only a running EWMH window manager that says so answers the request: its check window names itself.
bool announcesFrameRequests(xcb_connection_t* c, xcb_window_t root, const Atoms& a)
{
    const auto check = property(c, root, a.wmCheck, XCB_ATOM_WINDOW, 1);
    if (check.size() != 1 || property(c, check[0], a.wmCheck, XCB_ATOM_WINDOW, 1) != check)
        return false;
    const auto supported = property(c, root, a.supported, XCB_ATOM_ATOM, 4096);
    return std::find(supported.begin(), supported.end(), a.requestExtents) != supported.end();
}

// The frame an X11 window manager will draw around the window: a window is framed only once it is
// mapped, so the manager is asked to estimate it beforehand.
std::optional<QMargins> askWindowManager(QWidget& window)
{
    // The offscreen platform answers too, with no connection while it draws without GL.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || xcb_connection_has_error(c))
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    if (!geometry)
        return std::nullopt;
    const Atoms a{atom(c, "_NET_SUPPORTING_WM_CHECK"), atom(c, "_NET_SUPPORTED"), atom(c, "_NET_REQUEST_FRAME_EXTENTS"),
                  atom(c, "_NET_FRAME_EXTENTS")};
    if (!announcesFrameRequests(c, geometry->root, a))
        return std::nullopt;

    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = a.requestExtents;
    xcb_send_event(c, 0, geometry->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c);

    // Qt reads the connection's events on its own thread, so the answer is polled, not awaited.
    const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
    for (;;) {
        const auto e = property(c, id, a.extents, XCB_ATOM_CARDINAL, 4);
        if (e.size() == 4) // left, right, top, bottom
            return QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]),
                            static_cast<int>(e[3]));
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(kPollInterval);
    }
}

} // namespace

WindowFrame::WindowFrame(QWidget& window) : window_(window)
{
    window.winId(); // the frame belongs to the native window
    if (const auto asked = askWindowManager(window)) {
        margins_ = *asked;
    } else {
        // Elsewhere the toolkit knows the frame once the native window exists, or there is none.
        const QRect frame = window.frameGeometry();
        const QRect client = window.geometry();
        margins_ = QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                            frame.bottom() - client.bottom());
    }
}

QSize WindowFrame::outerSize() const
{
    return window_.size().grownBy(margins_);
}

void WindowFrame::moveOuterTo(QPoint topLeft) const
{
    // Placed by its client area, as Qt places a top-level whose native window exists. A hidden widget
    // only notes its new place, and its native window, which still has the old one, may hand that
    // back before the widget is shown: both are told.
    const QRect client(topLeft + QPoint(margins_.left(), margins_.top()), window_.size());
    window_.setGeometry(client);
    window_.windowHandle()->setGeometry(client);
}

} // namespace crumblet

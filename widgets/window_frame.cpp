#include "window_frame.h"

#include "window_system.h"

#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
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

// A question put to the window manager about a window's frame, and how to read its answer.
struct FrameRequest {
    xcb_connection_t* connection;
    xcb_window_t window;
    xcb_atom_t extents;
};

// Asks an X11 window manager for the frame it will draw around the window: a window is framed only
// once it is mapped, so the manager is asked to estimate it beforehand.
std::optional<FrameRequest> askWindowManager(QWidget& window)
{
    xcb_connection_t* c = x11Connection();
    if (!c)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    if (!geometry)
        return std::nullopt;
    const Atoms a{x11Atom(c, "_NET_SUPPORTING_WM_CHECK"), x11Atom(c, "_NET_SUPPORTED"),
                  x11Atom(c, "_NET_REQUEST_FRAME_EXTENTS"), x11Atom(c, "_NET_FRAME_EXTENTS")};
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
    return FrameRequest{c, id, a.extents};
}

// The frames asked for, as the answers come; none for a question left unanswered in time.
std::vector<std::optional<QMargins>> awaitAnswers(const std::vector<std::optional<FrameRequest>>& requests)
{
    std::vector<std::optional<QMargins>> answers(requests.size());
    std::size_t waiting = static_cast<std::size_t>(std::count_if(requests.begin(), requests.end(),
                                                                 [](const auto& r) { return r.has_value(); }));
    // Qt reads the connection's events on its own thread, so the answers are polled, not awaited.
    const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
    while (waiting > 0) {
        for (std::size_t i = 0; i < requests.size(); ++i) {
            if (!requests[i] || answers[i])
                continue;
            const FrameRequest& r = *requests[i];
            const auto e = property(r.connection, r.window, r.extents, XCB_ATOM_CARDINAL, 4);
            if (e.size() == 4) { // left, right, top, bottom
                answers[i] = QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]),
                                      static_cast<int>(e[3]));
                --waiting;
            }
        }
        if (waiting == 0 || std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(kPollInterval);
    }
    return answers;
}

} // namespace

std::vector<WindowFrame> WindowFrame::of(const std::vector<QWidget*>& windows)
{
    std::vector<std::optional<FrameRequest>> requests;
    for (QWidget* window : windows) {
        window->winId(); // the frame belongs to the native window
        requests.push_back(askWindowManager(*window));
    }
    const auto answers = awaitAnswers(requests);
    std::vector<WindowFrame> frames;
    for (std::size_t i = 0; i < windows.size(); ++i)
        frames.push_back(WindowFrame(*windows[i], answers[i]));
    return frames;
}

WindowFrame::WindowFrame(QWidget& window, std::optional<QMargins> asked) : window_(window)
{
    if (asked) {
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

/*
 * Talks to the window system, partly through the toolkit and partly by xcb requests on the
 * connection the toolkit already holds. The X11 functions get it from x11Connection and send no
 * request when it is null; x11Atom takes it as given and waits for the server's answer. Replies
 * are the caller's to release, so a unique_ptr with free holds them.
 */
#include "window_system.h"

#include "xkb_auto_repeat.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <vector>

namespace crumblet {

xcb_connection_t* x11Connection()
{
    // Null also before the application object exists; a connection in error becomes null below, so
    // callers need only one test.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    return c && !xcb_connection_has_error(c) ? c : nullptr;
}

std::uint32_t x11Atom(xcb_connection_t* c, std::string_view name)
{
    // The 0 has the server create a name it does not know yet, so none means a failed request.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

void useDetectableAutoRepeat()
{
    xcb_connection_t* c = x11Connection();
    if (c && xkbDetectableAutoRepeat(c) == 0)
        std::cerr << "crumblet: the X server does not tell held keys from keys pressed again (no detectable "
                     "auto-repeat): a held key may now and then stop for a moment\n";
}

void bringForward(QWidget& window)
{
    // Clears only the minimised bit: a window both maximised and minimised comes back maximised.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    if (!window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        window.activateWindow();
}

void askForToolbarFrame(QWidget& window)
{
    const auto id = static_cast<xcb_window_t>(window.winId()); // the type is the native window's
    xcb_connection_t* c = x11Connection();
    if (!c)
        return;
    const xcb_atom_t property = x11Atom(c, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t toolbar = x11Atom(c, "_NET_WM_WINDOW_TYPE_TOOLBAR");
    if (property == XCB_ATOM_NONE || toolbar == XCB_ATOM_NONE)
        return;
    // The window manager takes the first type it knows: the toolkit's own stay behind, for those
    // that know no toolbars.
    std::vector<xcb_atom_t> types{toolbar};
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, property, XCB_ATOM_ATOM, 0, 32), nullptr), &std::free);
    if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const auto* known = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        // A toolbar entry already there is skipped, so a second call adds no duplicate: {normal}
        // becomes {toolbar, normal} and then stays so.
        for (std::uint32_t i = 0; i < reply->value_len; ++i)
            if (known[i] != toolbar)
                types.push_back(known[i]);
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, property, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(types.size()), types.data());
    xcb_flush(c);
}

} // namespace crumblet

#include "window_system.h"

#include "xkb_auto_repeat.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <iostream>

namespace crumblet {

xcb_connection_t* x11Connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    return c && !xcb_connection_has_error(c) ? c : nullptr;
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
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

} // namespace crumblet

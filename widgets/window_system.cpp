#include "window_system.h"

#include "xkb_auto_repeat.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace crumblet {

xcb_connection_t* x11Connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    return c && !xcb_connection_has_error(c) ? c : nullptr;
}

bool useDetectableAutoRepeat()
{
    xcb_connection_t* c = x11Connection();
    return c && xkbDetectableAutoRepeat(c) != 0;
}

void bringForward(QWidget& window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

} // namespace crumblet

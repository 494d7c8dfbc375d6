#pragma once

class QWidget;
struct xcb_connection_t;

namespace crumblet {

// This program's connection to the X server; none where the toolkit runs on another platform (the
// offscreen one answers too, without a connection) or the connection failed.
xcb_connection_t* x11Connection();

// Asks the X server to send a held key as repeated presses and a single release when it is really
// let go (the keyboard extension's detectable auto-repeat, for this program's connection). Where the
// server refuses, says so on the error stream: a held key's repeats then come as release-press
// pairs, which the toolkit tells from real releases only when both have arrived. Off X11 there is
// nothing to ask: the toolkit marks the repeats itself.
void useDetectableAutoRepeat();

// Brings a shown window forward: restored if a window manager minimised it, raised, and made the
// active window.
void bringForward(QWidget& window);

} // namespace crumblet

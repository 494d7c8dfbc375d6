#pragma once

#include <cstdint>
#include <string_view>

class QWidget;
struct xcb_connection_t;

namespace crumblet {

// This program's connection to the X server; none where the toolkit runs on another platform (the
// offscreen one answers too, without a connection) or the connection failed.
xcb_connection_t* x11Connection();

// The X11 atom of that name on the connection; none (0) when the server does not answer.
std::uint32_t x11Atom(xcb_connection_t* c, std::string_view name);

// Asks the X server to send a held key as repeated presses and a single release when it is really
// let go (the keyboard extension's detectable auto-repeat, for this program's connection). Where the
// server refuses, says so on the error stream: a held key's repeats then come as release-press
// pairs, which the toolkit tells from real releases only when both have arrived. Off X11 there is
// nothing to ask: the toolkit marks the repeats itself.
void useDetectableAutoRepeat();

// Brings a shown window forward: restored if a window manager minimised it, raised, and made the
// active window unless it takes no keyboard focus.
void bringForward(QWidget& window);

// Asks the window manager for no minimise and no maximise button on a window that stands beside the
// main one for the whole run, as a toolbar torn off it does. The toolkit asks in the Motif hints,
// which some window managers (openbox among them) read for the title and the border but never for
// those buttons: they let only a window's type take them away. Call before the window is first
// shown; off X11 there is nothing to ask.
void askForToolbarFrame(QWidget& window);

} // namespace crumblet

#pragma once

namespace crumblet {

// Chooses X11 when the user chose no Qt platform and an X display is there: the windows' placement,
// the net's cursor and the keys need X11, and a Wayland session keeps an X display (XWayland) beside
// it. Without an X display Qt picks as usual. Call it before the QApplication is made.
void preferX11Display();

// The game's font for every window and box. Call it once the QApplication is made.
void useGameFont();

} // namespace crumblet

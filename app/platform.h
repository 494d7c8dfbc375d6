#pragma once

#include <memory>

class QApplication;

namespace crumblet {

// The application on the display: X11 when the user chose no Qt platform and an X display is there
// (the windows' placement, the net's cursor and the keys need X11; a Wayland session keeps an X
// display, XWayland, beside it), else Qt's choice. Where no display can be opened it ends the
// program with kExitNoDisplay, saying so on the standard error stream with what it looked for (the
// platform, DISPLAY, WAYLAND_DISPLAY) and the toolkit's reason. `argc` must outlive the application.
std::unique_ptr<QApplication> openDisplay(int& argc, char** argv);

// The game's font for every window and box. Call it once the QApplication is made.
void useGameFont();

} // namespace crumblet

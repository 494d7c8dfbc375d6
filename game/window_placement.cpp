/*
 * Computes the windows' starting positions from the screen and window sizes.
 */
#include "window_placement.h"

#include "rounding.h"

namespace crumblet {

WindowPlacement placeWindows(Size screen, Size splash, Size main, int statusWidth)
{
    WindowPlacement p{};
    p.splash = {roundHalfEven(screen.width / 2.0 - splash.width / 2.0),
                roundHalfEven(screen.height / 2.0 - 2.0 * splash.height)};
    p.main = {roundHalfEven(screen.width / 2.0 - main.width / 2.0) + 100,
              roundHalfEven((screen.height - main.height) / 2.0)};
    // With a main window at x 300 and width 170, this gives 130; a narrow screen can make it
    // negative.
    p.statusLeft = p.main.x - statusWidth;
    return p;
}

} // namespace crumblet

#pragma once

#include "geometry.h"

namespace crumblet {

// Where the splash, the main window and the status window go on a screen: the splash centred a
// little high, the main window right of the centre, the status window touching its left edge.
struct WindowPlacement {
    Point splash;
    Point main;
    int statusLeft; // the status window keeps its top
};

// The windows' designed sizes, and where the status window starts: start-up keeps its top.
constexpr Size kSplashSize{468, 119};
constexpr Size kStatusSize{170, 261};
constexpr Point kStatusStart{191, 187};

WindowPlacement placeWindows(Size screen, Size splash, Size main, int statusWidth);

} // namespace crumblet

#pragma once

namespace crumblet {

struct Point {
    int x;
    int y;
    bool operator==(const Point&) const = default;
};

struct Size {
    int width;
    int height;
};

// Where the splash, the main window and the status window go on a screen: the splash centred a
// little high, the main window right of the centre, the status window touching its left edge.
struct WindowPlacement {
    Point splash;
    Point main;
    int statusLeft; // the status window keeps its top
};

WindowPlacement placeWindows(Size screen, Size splash, Size main, int statusWidth);

// Rounds a half to the even neighbour, as the game does everywhere.
int roundHalfEven(double value);

} // namespace crumblet

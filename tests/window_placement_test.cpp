// Placing the splash, main and status windows on the screen.
#include "window_placement.h"

#include <gtest/gtest.h>

#include <string>

namespace crumblet {
namespace {

TEST(WindowPlacement, MainWindowRightOfCentreWithTheStatusWindowTouchingIt)
{
    const WindowPlacement p = placeWindows({1024, 768}, {468, 119}, {638, 480}, 176);
    EXPECT_EQ(p.splash, (Point{278, 146}));
    EXPECT_EQ(p.main, (Point{293, 144}));
    EXPECT_EQ(p.statusLeft, 117);
}

TEST(WindowPlacement, HalvesRoundToTheEvenNeighbourAndNothingIsPulledBackOnScreen)
{
    // 1023 / 2 - 639 / 2 = 192 exactly; (767 - 481) / 2 = 143; 1025 / 2 - 638 / 2 = 193.5 -> 194
    EXPECT_EQ(placeWindows({1023, 767}, {468, 119}, {639, 481}, 176).main, (Point{292, 143}));
    EXPECT_EQ(placeWindows({1025, 768}, {468, 119}, {638, 480}, 176).main.x, 294);
    const WindowPlacement small = placeWindows({640, 400}, {468, 119}, {638, 480}, 176);
    EXPECT_LT(small.splash.y, 0);
    EXPECT_LT(small.statusLeft, 0);
}

// Where the windows cross the screen's top and left edges. The sizes are the worked example's:
// splash 468 × 119, main window 638 × 480 outside, status window 176 wide.
struct EdgeCase {
    Size screen;
    int splashTop;
    Point main;
    int statusLeft;
};

TEST(WindowPlacement, SplashTopAndStatusLeftGoNegativeOnSmallScreensAndStayThere)
{
    const EdgeCase cases[] = {
        // Height: the splash's top is H / 2 - 238; -0.5 rounds to 0, so it leaves the screen below 475.
        {{1024, 476}, 0, {293, -2}, 117},
        {{1024, 475}, 0, {293, -2}, 117}, // (475 - 480) / 2 = -2.5 -> -2
        {{1024, 474}, -1, {293, -3}, 117},
        // Width: the status window's left is W / 2 - 319 + 100 - 176, again 0 until 788.
        {{790, 768}, 146, {176, 144}, 0},
        {{789, 768}, 146, {176, 144}, 0}, // 394.5 - 319 = 75.5 -> 76
        {{788, 768}, 146, {175, 144}, -1},
        // Both, far off: nothing is pulled back.
        {{640, 400}, -38, {101, -40}, -75},
    };
    for (const EdgeCase& c : cases) {
        const WindowPlacement p = placeWindows(c.screen, {468, 119}, {638, 480}, 176);
        const std::string where = std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height);
        EXPECT_EQ(p.splash.y, c.splashTop) << where;
        EXPECT_EQ(p.main, c.main) << where;
        EXPECT_EQ(p.statusLeft, c.statusLeft) << where;
    }
}

} // namespace
} // namespace crumblet

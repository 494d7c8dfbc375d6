// Placing the splash, main and status windows on the screen.
#include "window_placement.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace crumblet

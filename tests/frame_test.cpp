// The frame: bread flight, re-entry, wobble, the player's wrap, and what lands in the back buffer.
#include "case_names.h"
#include "game_fixture.h"
#include "item_codes.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace crumblet::test {
namespace {

constexpr std::size_t b(int i) { return static_cast<std::size_t>(i); }

struct FrameTest : GameFixture, ::testing::Test {
    int W() const { return window.width; }

    // A single live bread at a given place, with everything else quiet.
    void oneBread(int x, int y, int speed = 10)
    {
        create();
        start("1");
        state.breadX[1] = x;
        state.breadY[1] = y;
        state.breadSpeed[1] = speed;
        random.ranges.clear();
    }
};

TEST_F(FrameTest, TheFirstFlightShowsAtTheLeftEdgeThenReentersTogetherInTheFourthFrame)
{
    create();
    random.next = {100, 150, 20}; // heights
    start("3");
    random.ranges.clear();
    random.next = {5, 5, 5, 5, 5, 5, 5, 5, 5}; // three frames of wobble steps of 0
    for (int expected : {-10, -20, -30}) {
        game.frame.Timer2Timer();
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(state.breadX[b(i)], expected);
    }
    EXPECT_EQ(random.ranges, std::vector<int>(9, 10)); // only wobbles so far

    random.ranges.clear();
    // Per bread: speed, code, wobble.
    random.next = {0, 0, 5, 9, 1, 5, 4, 0, 5};
    game.frame.Timer2Timer();
    EXPECT_EQ(random.ranges, (std::vector<int>{10, 6, 10, 10, 6, 10, 10, 6, 10}));
    const int speeds[] = {10, 19, 14};
    const int codes[] = {item::Communicator, item::PowerUp, item::Communicator};
    const int heights[] = {100, 150, 20};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(state.breadSpeed[b(i)], speeds[i - 1]);
        EXPECT_EQ(state.breadX[b(i)], W() - speeds[i - 1]);
        EXPECT_EQ(state.breadItem[b(i)], codes[i - 1]);
        EXPECT_EQ(state.breadY[b(i)], heights[i - 1]);
    }
    EXPECT_EQ(state.breadItemPicture[1], &pictures.it3);
    EXPECT_EQ(state.breadItemPicture[2], &pictures.it4);
}

// A bread of the first flight has no item picture yet: a white square stands above it, at x 0 in
// the first frame and with only its right 10 columns in the window in the second.
TEST_F(FrameTest, TheFirstFlightsWhiteSquareLeavesAtTheLeftEdge)
{
    create();
    random.next = {100};
    start("1");
    const Pixel sky = rgb(90, 160, 220);
    const Surface& f = game.frame.backBuffer();
    random.next = {5};
    game.frame.Timer2Timer();
    for (int x = 0; x < 20; ++x) {
        EXPECT_EQ(f.at(x, 88), kWhite) << x;
        EXPECT_EQ(f.at(x, 99), kWhite) << x;
    }
    EXPECT_EQ(f.at(20, 88), sky);
    EXPECT_EQ(f.at(0, 87), sky);
    // The bread, 18 of its columns in the window, covers the square's lower part.
    EXPECT_EQ(f.at(17, 107), rgb(221, 138, 82));
    EXPECT_EQ(f.at(18, 107), kWhite);
    EXPECT_EQ(f.at(19, 107), kWhite);

    random.next = {5};
    game.frame.Timer2Timer();
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(f.at(x, 88), kWhite) << x;
    for (int x = 10; x < 30; ++x)
        EXPECT_EQ(f.at(x, 88), sky) << x;
}

struct LeftEdge {
    int x;
    std::deque<int> drawn;
    int xAfter; // counted from the window's right edge when the bread comes back
    bool comesBack;
    std::vector<int> ranges;
};

void PrintTo(const LeftEdge& e, std::ostream* os) { *os << "bread at " << e.x; }

class BreadAtTheLeftEdge : public FrameTest, public ::testing::WithParamInterface<LeftEdge> {};

// Only a bread past x -21 comes back from the right, drawing its new speed and item.
TEST_P(BreadAtTheLeftEdge, TravelsOnOrComesBackFromTheRightAtItsNewSpeed)
{
    const LeftEdge& e = GetParam();
    oneBread(e.x, 100);
    random.next = e.drawn;
    game.frame.Timer2Timer();
    EXPECT_EQ(state.breadX[1], e.comesBack ? W() - e.xAfter : e.xAfter);
    EXPECT_EQ(random.ranges, e.ranges);
}

INSTANTIATE_TEST_SUITE_P(Xs, BreadAtTheLeftEdge,
                         ::testing::Values(LeftEdge{-21, {}, -31, false, {10}}, LeftEdge{-22, {3}, 13, true, {10, 2, 10}}),
                         PrintedName());

struct Mapping {
    int level;
    int drawn; // Random(2 * level)
    int item;
    const Picture Pictures::*picture;
};

void PrintTo(const Mapping& m, std::ostream* os) { *os << "level " << m.level << " draws " << m.drawn; }

class ItemMapping : public GameFixture, public ::testing::TestWithParam<Mapping> {};

TEST_P(ItemMapping, TheCodeDrawnGivesTheItemAndItsPicture)
{
    const Mapping& m = GetParam();
    create();
    start(std::to_string(m.level));
    for (int i = 1; i <= m.level; ++i)
        state.breadLive[b(i)] = 0;
    state.breadLive[1] = 1;
    state.breadX[1] = -30;
    random.next = {0, m.drawn, 5};
    game.frame.Timer2Timer();
    EXPECT_EQ(state.breadItem[1], m.item);
    EXPECT_EQ(state.breadItemPicture[1], &(pictures.*m.picture));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ItemMapping,
    ::testing::Values(Mapping{1, 0, item::Communicator, &Pictures::it3}, Mapping{1, 1, item::PowerUp, &Pictures::it4},
                      Mapping{2, 2, item::PowerUp2, &Pictures::it6}, Mapping{2, 3, item::None, &Pictures::nili},
                      Mapping{24, 45, item::None, &Pictures::nili}, Mapping{24, 46, item::Stone, &Pictures::it2},
                      Mapping{24, 47, item::Coin, &Pictures::it5}, Mapping{25, 48, item::Diamond, &Pictures::it7},
                      Mapping{100, 198, item::Slow, &Pictures::it8}, Mapping{100, 199, item::None, &Pictures::nili}),
    PrintedName());

TEST_F(FrameTest, NoBreadEverCarriesTheNet)
{
    create();
    start("1");
    for (int frame = 0; frame < 2000; ++frame) {
        game.frame.Timer2Timer();
        EXPECT_NE(state.breadItem[1], item::Net);
        EXPECT_NE(state.breadItemPicture[1], &pictures.it1);
    }
}

struct Wobble {
    int top;
    int drawn; // Random(10)
    int step;
};

void PrintTo(const Wobble& w, std::ostream* os) { *os << "top " << w.top << " draws " << w.drawn; }

class WobbleBounds : public FrameTest, public ::testing::WithParamInterface<Wobble> {};

TEST_P(WobbleBounds, TheStepTurnsAwayFromTheEdges)
{
    const Wobble& w = GetParam();
    oneBread(300, w.top);
    random.next = {w.drawn};
    game.frame.Timer2Timer();
    EXPECT_EQ(state.breadDY[1], w.step);
    EXPECT_EQ(state.breadY[1], w.top + w.step);
}

INSTANTIATE_TEST_SUITE_P(Tops, WobbleBounds,
                         ::testing::Values(Wobble{250, 9, -4}, Wobble{250, 0, -5}, Wobble{250, 5, 0}, Wobble{249, 9, 4},
                                           Wobble{12, 0, 5}, Wobble{12, 9, 4}, Wobble{13, 0, -5}, Wobble{0, 1, 4},
                                           Wobble{0, 9, 4}, Wobble{100, 0, -5}, Wobble{100, 9, 4}),
                         PrintedName());

struct Wrap {
    int left;
    int after;
};

void PrintTo(const Wrap& w, std::ostream* os) { *os << "left " << w.left; }

class PlayerWrap : public FrameTest, public ::testing::WithParamInterface<Wrap> {};

// The fake window is 638 wide, frame included.
TEST_P(PlayerWrap, AtBothEdgesOfTheOuterWidth)
{
    create();
    start("1");
    state.c.left = GetParam().left;
    game.frame.Timer2Timer();
    EXPECT_EQ(state.c.left, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Lefts, PlayerWrap,
                         ::testing::Values(Wrap{-33, 606}, Wrap{-32, -32}, Wrap{-500, 606}, Wrap{638, 638},
                                           Wrap{639, 0}, Wrap{0, 0}, Wrap{300, 300}),
                         PrintedName());

TEST_F(FrameTest, ThePlayerWrapsToZeroOnlyBeyondTheOuterWidth)
{
    create();
    start("1");
    window.width = 640;
    state.c.left = 640;
    game.frame.Timer2Timer();
    EXPECT_EQ(state.c.left, 640);
    state.c.left = 641;
    game.frame.Timer2Timer();
    EXPECT_EQ(state.c.left, 0);
    state.c.left = -33;
    game.frame.Timer2Timer();
    EXPECT_EQ(state.c.left, 608);
}

TEST_F(FrameTest, EatenBreadsStayPut)
{
    create();
    start("2");
    state.breadLive[2] = 0;
    state.breadX[2] = 77;
    game.frame.Timer2Timer();
    EXPECT_EQ(state.breadX[1], -10);
    EXPECT_EQ(state.breadX[2], 77);
    EXPECT_EQ(window.frames, 1);
}

TEST_F(FrameTest, AResizeMakesTheNextFrameComeOneFullIntervalLater)
{
    create();
    time.advance(160);
    EXPECT_EQ(window.frames, 1);
    game.frame.FormResize();
    time.advance(99);
    EXPECT_EQ(window.frames, 1);
    time.advance(1);
    EXPECT_EQ(window.frames, 2);
}

// Where the pieces land: the item 10 px right of and 12 px above the bread's corner, a white square
// for a bread without an item picture, nothing for the empty picture, and never the loaf's black
// bottom row.
TEST_F(FrameTest, ABreadAndItsItemLandWhereTheyShould)
{
    oneBread(210, 100, 10); // drawn at x 200 after travel
    random.next = {5};
    const Pixel sky = rgb(90, 160, 220);
    game.frame.Timer2Timer();
    const Surface& f = game.frame.backBuffer();
    EXPECT_EQ(f.at(210, 88), kWhite);  // no picture yet: an opaque white square
    EXPECT_EQ(f.at(229, 107), kWhite);
    EXPECT_EQ(f.at(230, 88), sky);
    EXPECT_EQ(f.at(200, 100), rgb(221, 138, 82));
    EXPECT_EQ(f.at(227, 118), rgb(221, 138, 82));
    EXPECT_EQ(f.at(200, 119), sky);

    state.breadItemPicture[1] = &pictures.nili;
    state.breadX[1] = 210;
    random.next = {5};
    game.frame.Timer2Timer();
    EXPECT_EQ(f.at(210, 88), sky);
    EXPECT_EQ(f.at(229, 99), sky);

    state.breadItemPicture[1] = &pictures.it5;
    state.breadX[1] = 210;
    random.next = {5};
    game.frame.Timer2Timer();
    EXPECT_EQ(f.at(210, 88), sky);            // the item's own transparent corner
    EXPECT_EQ(f.at(211, 88), rgb(5, 5, 5));   // near-black shows
    EXPECT_EQ(f.at(229, 88), rgb(8, 8, 8));
}

TEST_F(FrameTest, WithoutABackgroundEachFrameStartsWhite)
{
    create(false);
    state.c.left = 300;
    game.frame.Timer2Timer();
    state.c.left = 100;
    game.frame.Timer2Timer();
    EXPECT_EQ(game.frame.backBuffer().at(310, 330), kWhite); // no trail where the player stood
    EXPECT_EQ(game.frame.backBuffer().at(110, 330), rgb(225, 230, 76));
}

TEST_F(FrameTest, TheNetIsDrawnOnlyWhileItIsOut)
{
    create();
    state.bigami.left = 300;
    state.bigami.top = 100;
    game.frame.Timer2Timer();
    EXPECT_EQ(game.frame.backBuffer().at(320, 120), rgb(90, 160, 220));
    state.netMode = 10;
    game.frame.Timer2Timer();
    EXPECT_EQ(game.frame.backBuffer().at(320, 120), rgb(0, 0, 128));
}

} // namespace
} // namespace crumblet::test

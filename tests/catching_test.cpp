// Catching breads, the stun, the level clock and the level clear.
#include "case_names.h"
#include "game_fixture.h"
#include "item_codes.h"
#include "player.h"
#include "tick_watch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace crumblet::test {
namespace {

constexpr std::size_t b(int i) { return static_cast<std::size_t>(i); }

struct CatchingTest : GameFixture, ::testing::Test {
    // A level with every bread far away in flight; the player on the fence at (146, 324).
    void level(int n)
    {
        create();
        start(std::to_string(n));
        for (int i = 1; i <= n; ++i)
            place(i, 500, 20, item::None);
    }
    void place(int i, int x, int y, int item)
    {
        state.breadX[b(i)] = x;
        state.breadY[b(i)] = y;
        state.breadItem[b(i)] = item;
        state.breadLive[b(i)] = 1;
        written();
    }
    void eatAllBut(int keep)
    {
        for (int i = 1; i <= state.level; ++i)
            if (i != keep) {
                state.breadLive[b(i)] = 0;
                ++state.caughtCount;
            }
    }
    int boxes() const
    {
        return static_cast<int>(std::count_if(dialogs.shown.begin(), dialogs.shown.end(),
                                              [](const FakeDialogs::Shown& s) { return s.kind == "message"; }));
    }
};

struct Corner {
    int dx, dy; // from the player's top-left corner
    bool eaten;
};

void PrintTo(const Corner& c, std::ostream* os) { *os << "dx " << c.dx << ", dy " << c.dy << (c.eaten ? ", eaten" : ", missed"); }

class MouthEdges : public CatchingTest, public ::testing::WithParamInterface<Corner> {};

TEST_P(MouthEdges, EveryEdgeOfThePlayerIsInclusive)
{
    level(2);
    state.mouthOpen = 1;
    place(1, 146 + GetParam().dx, 324 + GetParam().dy, item::PowerUp);
    game.catching.Timer4Timer();
    EXPECT_EQ(state.breadLive[1], GetParam().eaten ? 0 : 1);
    EXPECT_EQ(state.caughtCount, GetParam().eaten ? 1 : 0);
    EXPECT_EQ(state.inventory[item::PowerUp], GetParam().eaten ? 1 : 0);

    // With the mouth shut nothing is eaten anywhere.
    state.mouthOpen = 0;
    place(2, 146, 324, item::PowerUp);
    game.catching.Timer4Timer();
    EXPECT_EQ(state.breadLive[2], 1);
}

INSTANTIATE_TEST_SUITE_P(Corners, MouthEdges,
                         ::testing::Values(Corner{0, 0, true}, Corner{32, 32, true}, Corner{32, 0, true},
                                           Corner{0, 32, true}, Corner{16, 16, true}, Corner{33, 0, false},
                                           Corner{0, 33, false}, Corner{-1, 0, false}, Corner{0, -1, false},
                                           Corner{-27, 10, false}),
                         PrintedName());

class NetStrip : public CatchingTest, public ::testing::WithParamInterface<Corner> {};

// The net at (300, 100), 79 x 48: only the 11-point strip at its right end, x 369 to 379, catches.
TEST_P(NetStrip, OnlyTheStripAtTheHandleEndCatches)
{
    level(2);
    state.netMode = 10;
    state.bigami.left = 300;
    state.bigami.top = 100;
    place(1, 300 + GetParam().dx, 100 + GetParam().dy, item::Communicator);
    game.catching.Timer4Timer();
    EXPECT_EQ(state.breadLive[1], GetParam().eaten ? 0 : 1);

    state.netMode = 0; // put away, the net catches nothing
    place(2, 375, 120, item::Communicator);
    game.catching.Timer4Timer();
    EXPECT_EQ(state.breadLive[2], 1);
}

INSTANTIATE_TEST_SUITE_P(Corners, NetStrip,
                         ::testing::Values(Corner{69, 0, true}, Corner{79, 48, true}, Corner{74, 20, true},
                                           Corner{68, 20, false}, Corner{10, 20, false}, Corner{80, 20, false},
                                           Corner{74, 49, false}, Corner{74, -1, false}),
                         PrintedName());

TEST_F(CatchingTest, ABreadInTheMouthAndTheNetAtOnceIsEatenOnce)
{
    level(2);
    status.tai.setPosition(20);
    state.mouthOpen = 1;
    state.netMode = 10;
    state.bigami.left = 146 - 79 + 15; // the strip over the player's middle
    state.bigami.top = 300;
    place(1, 150, 330, item::PowerUp);
    game.catching.Timer4Timer();
    EXPECT_EQ(state.caughtCount, 1);
    EXPECT_EQ(status.tai.position(), 26);
    EXPECT_EQ(state.inventory[item::PowerUp], 1);
}

TEST_F(CatchingTest, EatingAddsStaminaAndCountsTheItemButNothingForNoItem)
{
    level(5);
    status.tai.setPosition(40);
    state.mouthOpen = 1;
    place(1, 150, 330, item::Diamond);
    place(2, 151, 330, item::None);
    place(3, 152, 330, 0); // a bread of the first flight, not yet sent from the right
    game.catching.Timer4Timer();
    EXPECT_EQ(state.caughtCount, 3);
    EXPECT_EQ(status.tai.position(), 50); // 40 + 18, clamped
    EXPECT_EQ(state.inventory[item::Diamond], 1);
    EXPECT_EQ(state.inventory[0], 0);
    EXPECT_EQ(std::count(state.inventory.begin(), state.inventory.end(), 0), 9999);
}

TEST_F(CatchingTest, SeveralBreadsInOneTickThenOneClear)
{
    level(3);
    state.mouthOpen = 1;
    for (int i = 1; i <= 3; ++i)
        place(i, 146 + i, 330, item::Communicator);
    game.catching.Timer4Timer();
    EXPECT_EQ(boxes(), 1);
    EXPECT_EQ(dialogs.shown.back().caption, "レベル3クリア!!");
    EXPECT_EQ(state.inventory[item::Communicator], 3);
    EXPECT_EQ(state.level, 4);
    EXPECT_EQ(state.caughtCount, 0);
}

// A stone: stamina and the eaten count at once, no count rises, the pad goes dark; 5 s later every
// count is one lower, the pad is back and the stamina 10 lower.
TEST_F(CatchingTest, AStoneStunsAndItsEndCostsACountOfEveryItemAndStamina)
{
    level(5); // below 10 the rival, passing by, costs nothing
    state.inventory[item::Net] = 2;
    state.inventory[item::Diamond] = 1;
    status.tai.setPosition(30);
    state.mouthOpen = 1;
    place(1, 150, 330, item::Stone);
    time.advance(1);
    EXPECT_EQ(state.caughtCount, 1);
    EXPECT_EQ(status.tai.position(), 36);
    EXPECT_EQ(state.inventory[item::Stone], 0);
    EXPECT_TRUE(game.timers.stopt.enabled());
    for (const auto& enabled : state.SpeedButtonEnabled)
        EXPECT_FALSE(enabled.get());

    time.advance(4999);
    EXPECT_FALSE(state.SpeedButtonEnabled[0].get());
    time.advance(1); // 5 s after the stone
    EXPECT_TRUE(std::all_of(state.SpeedButtonEnabled.begin(), state.SpeedButtonEnabled.end(),
                            [](const Observed<bool>& e) { return e.get(); }));
    EXPECT_FALSE(game.timers.stopt.enabled());
    EXPECT_EQ(status.tai.position(), 26);
    EXPECT_EQ(state.inventory[item::Net], 1);
    EXPECT_EQ(state.inventory[item::Diamond], 0);
    EXPECT_EQ(state.inventory[item::Coin], -1);
    EXPECT_EQ(state.inventory[9999], -1);
    EXPECT_EQ(state.inventory[0], -1);
    time.advance(1);
    EXPECT_EQ(status.Label7.get().japanese(), "網×1");
    EXPECT_EQ(status.Label2.get().japanese(), "コイン×-1");
}

TEST_F(CatchingTest, ASecondStoneInTheStunStartsNothingNew)
{
    level(5);
    state.mouthOpen = 1;
    place(1, 150, 330, item::Stone);
    time.advance(1);
    time.advance(2000);
    place(2, 150, 330, item::Stone);
    time.advance(1);
    EXPECT_EQ(state.caughtCount, 2);
    time.advance(2998);
    EXPECT_FALSE(state.SpeedButtonEnabled[0].get());
    time.advance(1); // 5 s after the first stone
    EXPECT_TRUE(state.SpeedButtonEnabled[0].get());
    EXPECT_EQ(state.inventory[item::Net], -1);
    time.advance(10000);
    EXPECT_EQ(state.inventory[item::Net], -1);
    EXPECT_EQ(status.tai.position(), 40);
}

// Keys are ignored during the stun, but the mouth opened before it stays open and eats on.
TEST_F(CatchingTest, TheOpenMouthEatsOnDuringAStun)
{
    level(5);
    game.player.FormKeyDown(key::Numpad5);
    place(1, 150, 330, item::Stone);
    time.advance(1);
    ASSERT_FALSE(state.SpeedButtonEnabled[0].get());
    game.player.FormKeyUp(key::Numpad5);
    EXPECT_EQ(state.mouthOpen, 1);
    place(2, 150, 330, item::Coin);
    time.advance(1);
    EXPECT_EQ(state.inventory[item::Coin], 1);
    EXPECT_EQ(state.caughtCount, 2);
}

struct Clear {
    int level;
    const char* caption;
    const char* text;
    int bonus;
};

void PrintTo(const Clear& c, std::ostream* os) { *os << "level " << c.level; }

class LevelClearBox : public CatchingTest, public ::testing::WithParamInterface<Clear> {};

TEST_P(LevelClearBox, TheBoxAnnouncesTheLevelAndItsBonus)
{
    const Clear& c = GetParam();
    level(c.level);
    eatAllBut(1);
    state.mouthOpen = 1;
    place(1, 150, 330, item::None);
    game.catching.Timer4Timer();
    ASSERT_EQ(boxes(), 1);
    EXPECT_EQ(dialogs.shown.back().caption, c.caption);
    EXPECT_EQ(dialogs.shown.back().text, c.text);
    EXPECT_EQ(dialogs.shown.back().icon, BoxIcon::Information);
    EXPECT_EQ(state.inventory[item::Coin], c.bonus);
    EXPECT_EQ(levelBonus(c.level), c.bonus);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelClearBox,
    ::testing::Values(Clear{1, "レベル1クリア!!", "レベル1クリア!!  ", 0}, Clear{25, "レベル25クリア!!", "レベル25クリア!!  ", 0},
                      Clear{26, "レベル26クリア!!", "レベル26クリア!!  ボーナス1コイン!!", 1},
                      Clear{74, "レベル74クリア!!", "レベル74クリア!!  ボーナス1コイン!!", 1},
                      Clear{75, "レベル75クリア!!", "レベル75クリア!!  ボーナス2コイン!!", 2},
                      Clear{125, "レベル125クリア!!", "レベル125クリア!!  ボーナス2コイン!!", 2},
                      Clear{126, "レベル126クリア!!", "レベル126クリア!!  ボーナス3コイン!!", 3}),
    PrintedName());

// Clearing a level: the clock and the rival contact wait for the box; the next level starts with
// full stamina, a hop, the mouth shut and walking stopped, and a flight beyond the right edge.
TEST_F(CatchingTest, AfterTheBoxTheNextLevelStarts)
{
    level(75);
    time.advance(3500);
    EXPECT_EQ(state.elapsedSeconds, 3);
    EXPECT_EQ(status.Label9.get().japanese(), "3秒経過");
    game.player.SpeedButton1MouseDown();
    game.player.SpeedButton4MouseDown();
    status.tai.setPosition(12);
    state.jumpCharge = 8;
    eatAllBut(1);
    place(1, 150, 330, item::None);
    const int reseeds = random.reseeds;

    bool clockRanInBox = true;
    std::string clockTextInBox;
    dialogs.whileOpen = [&] {
        clockRanInBox = game.timers.Timer5.enabled() || game.timers.Timer7.enabled();
        EXPECT_FALSE(game.timers.lrctl.enabled());
        time.advance(2000);
        clockTextInBox = status.Label9.get().japanese();
        random.next = {0, 229, 249, 0}; // the new flight's first draws: x, y, x, y
    };
    time.advance(1);
    EXPECT_FALSE(clockRanInBox);
    EXPECT_EQ(clockTextInBox, "3秒経過"); // frozen while the box is open

    EXPECT_EQ(state.level, 76);
    EXPECT_EQ(state.inventory[item::Coin], 2);
    EXPECT_EQ(state.elapsedSeconds, 0);
    EXPECT_TRUE(game.timers.Timer5.enabled());
    EXPECT_TRUE(game.timers.Timer7.enabled());
    EXPECT_EQ(status.tai.position(), 50);
    EXPECT_EQ(state.jumpCharge, 0);
    EXPECT_EQ(state.jumpSpeed, 25);
    EXPECT_EQ(state.mouthOpen, 0);
    EXPECT_EQ(state.c.picture, &pictures.p2); // the picture waits for the next release
    EXPECT_FALSE(game.timers.lrctl.enabled());
    EXPECT_EQ(random.reseeds, reseeds + 1);
    EXPECT_EQ(status.pansp.maximum(), 76);

    const int W = window.width;
    EXPECT_EQ(state.breadX[1], W + 30);
    EXPECT_EQ(state.breadY[1], 229);
    EXPECT_EQ(state.breadX[2], W + 279);
    EXPECT_EQ(state.breadY[2], 0);
    for (int i = 1; i <= 76; ++i) {
        EXPECT_EQ(state.breadLive[b(i)], 1);
        EXPECT_EQ(state.breadSpeed[b(i)], 10);
        EXPECT_EQ(state.breadDY[b(i)], 0);
        EXPECT_EQ(state.breadItem[b(i)], item::None);
        EXPECT_EQ(state.breadItemPicture[b(i)], &pictures.nili);
        EXPECT_GE(state.breadX[b(i)], W + 30);
        EXPECT_LE(state.breadX[b(i)], W + 279);
    }
    EXPECT_EQ(state.breadLive[77], 0);

    time.advance(1);
    EXPECT_EQ(status.Label9.get().japanese(), "0秒経過");
    time.advance(1000);
    EXPECT_EQ(status.Label9.get().japanese(), "1秒経過");
}

TEST_F(CatchingTest, ABoxThatWasNotClosedWithOkPaysNothingAndLeavesTheClockStopped)
{
    level(30);
    time.advance(2500);
    eatAllBut(1);
    state.mouthOpen = 1;
    place(1, 150, 330, item::None);
    dialogs.messageClosedWithOk = false;
    time.advance(1);
    EXPECT_EQ(state.level, 31);
    EXPECT_EQ(state.inventory[item::Coin], 0);
    EXPECT_EQ(state.elapsedSeconds, 2);
    EXPECT_FALSE(game.timers.Timer5.enabled());
    EXPECT_FALSE(game.timers.Timer7.enabled());
    EXPECT_EQ(status.tai.position(), 50);
    EXPECT_EQ(state.jumpSpeed, 25);
}

// Inside the box every running timer fires, the logic tick among them: it finds no bread in flight,
// so nothing is caught and no second clear begins; the frames show no bread and 0 eaten.
TEST_F(CatchingTest, TheLogicTickRunsInsideTheBoxAndCatchesNothing)
{
    level(4);
    eatAllBut(1);
    state.mouthOpen = 1;
    place(1, 150, 330, item::None);
    int framesInBox = 0;
    std::string eatenText;
    bool anyLive = true;
    dialogs.whileOpen = [&] {
        const int before = window.frames;
        time.advance(3000);
        framesInBox = window.frames - before;
        eatenText = status.Label10.get().japanese();
        anyLive = std::any_of(state.breadLive.begin(), state.breadLive.end(), [](int l) { return l != 0; });
    };
    time.advance(1);
    EXPECT_EQ(boxes(), 1);
    EXPECT_EQ(framesInBox, 30);
    EXPECT_EQ(eatenText, "0/4");
    EXPECT_FALSE(anyLive);
    EXPECT_EQ(state.level, 5);
    EXPECT_EQ(state.caughtCount, 0);
}

TEST_F(CatchingTest, TheBreadsOfANewLevelCarryNothingUntilTheyComeBack)
{
    level(1);
    state.mouthOpen = 1;
    place(1, 150, 330, item::None);
    time.advance(1);
    ASSERT_EQ(state.level, 2);
    state.breadX[1] = 150;
    state.breadY[1] = 330;
    state.mouthOpen = 1;
    time.advance(1);
    EXPECT_EQ(state.caughtCount, 1);
    EXPECT_EQ(std::count(state.inventory.begin(), state.inventory.end(), 0), 10000);
}

TEST_F(CatchingTest, TheLevelClockCountsSeconds)
{
    level(3);
    time.advance(999);
    EXPECT_EQ(state.elapsedSeconds, 0);
    time.advance(1);
    EXPECT_EQ(state.elapsedSeconds, 1);
    EXPECT_EQ(status.Label9.get().japanese(), "1秒経過");
    time.advance(59000);
    EXPECT_EQ(status.Label9.get().japanese(), "60秒経過");
}

// The tables grow with the level: the clear from 9,999 places 10,000 breads, which fly, are drawn
// and are caught like any others.
TEST_F(CatchingTest, AClearFromLevel9999To10000)
{
    create();
    start("2500");
    state.level = 9999;
    state.makeRoomForBreads(9999);
    for (int i = 1; i <= 9999; ++i)
        place(i, 500, 20, item::None);
    eatAllBut(9999);
    state.mouthOpen = 1;
    place(9999, 150, 330, item::None);
    time.advance(1);
    ASSERT_EQ(state.level, 10000);
    EXPECT_EQ(state.breadLive.size(), 10001u);
    EXPECT_EQ(state.breadLive[10000], 1);
    EXPECT_EQ(status.pansp.maximum(), 10000);
    time.advance(200); // frames and logic ticks over the grown tables
    EXPECT_EQ(status.Label10.get().japanese(), "0/10000");
    state.breadX[10000] = state.c.left + 4; // wherever the level's hop has taken the player
    state.breadY[10000] = state.c.top + 6;
    state.mouthOpen = 1;
    written();
    time.advance(1);
    EXPECT_EQ(state.breadLive[10000], 0);
    EXPECT_EQ(state.caughtCount, 1);
}

// The logic tick wakes only for what it looks at: with the mouth shut and the net away, neither the
// rival's steps nor the flying breads nor gravity wake it, only the level clock's second. With the
// mouth open it looks at the breads after every frame that moved them.
TEST_F(CatchingTest, TheLogicTickWakesOnlyForWhatItLooksAt)
{
    create();
    start("1");
    time.advance(6'000); // past the level's hop
    std::map<std::string, int> runs;
    const AfterEachRun counting(game, [&](const Timer& t) { ++runs[t.name()]; });

    time.advance(10'000);
    EXPECT_EQ(runs["rctr"], 200);
    EXPECT_EQ(runs["Timer2"], 100);
    EXPECT_EQ(runs["Timer1"], 100);
    EXPECT_LE(runs["Timer4"], 10 + 1); // after each of the clock's seconds, settling at once

    runs.clear();
    game.handle([this] { game.player.FormKeyDown(key::Numpad5); });
    time.advance(10'000);
    EXPECT_EQ(state.mouthOpen, 1);
    EXPECT_GE(runs["Timer4"], runs["Timer2"]);
    EXPECT_LT(runs["Timer4"], runs["Timer2"] + runs["rctr"]);
}

// The tests' every-tick switch: the same still game runs its logic tick at each millisecond.
TEST_F(CatchingTest, TheEveryTickSwitchRunsTheLogicTickAtEveryTick)
{
    create();
    start("1");
    time.advance(6'000);
    runEveryTick(game);
    std::map<std::string, int> runs;
    const AfterEachRun counting(game, [&](const Timer& t) { ++runs[t.name()]; });
    time.advance(1'000);
    EXPECT_EQ(runs["Timer4"], 1'000);
    EXPECT_EQ(runs["rctr"], 20);
}

} // namespace
} // namespace crumblet::test

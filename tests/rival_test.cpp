// The rival: its drift along the fence, the wrap at the edge, and the stamina it drains.
#include "case_names.h"
#include "game_fixture.h"
#include "tick_watch.h"

#include <gtest/gtest.h>

namespace crumblet::test {
namespace {

struct RivalGame : GameFixture {
    void level(int n)
    {
        create();
        start(std::to_string(n));
        random.ranges.clear();
    }
    // The player standing at this left, the rival at that one.
    void standAt(int playerLeft, int rivalLeft)
    {
        state.c.left = playerLeft;
        state.c.top = state.ground();
        state.cr.left = rivalLeft;
        written();
    }
};

struct RivalTest : RivalGame, ::testing::Test {};

struct Contact {
    int playerLeft;
    bool drained;
};

void PrintTo(const Contact& c, std::ostream* os) { *os << "player at " << c.playerLeft << (c.drained ? ", drained" : ", apart"); }

class RivalContact : public RivalTest, public ::testing::WithParamInterface<Contact> {};

// With the rival's left at 100, only a player whose left is from 100 to 132 touches it; at 99 the
// sprites overlap by 31 px and still do not.
TEST_P(RivalContact, OnlyThePlayersTopLeftCornerInTheRivalsBoxCounts)
{
    level(20);
    standAt(GetParam().playerLeft, 100);
    game.rival.Timer7Timer();
    EXPECT_EQ(status.tai.position(), GetParam().drained ? 48 : 50);
}

INSTANTIATE_TEST_SUITE_P(Lefts, RivalContact,
                         ::testing::Values(Contact{100, true}, Contact{132, true}, Contact{116, true},
                                           Contact{99, false}, Contact{133, false}),
                         PrintedName());

TEST_F(RivalTest, BelowLevel10TouchingIsHarmless)
{
    for (int n : {1, 9}) {
        GameFixture f;
        f.create();
        f.start(std::to_string(n));
        f.state.c.left = f.state.cr.left;
        f.game.rival.Timer7Timer();
        EXPECT_EQ(f.status.tai.position(), 50) << n;
    }
}

TEST_F(RivalTest, APlayerInTheAirIsNeverDrained)
{
    level(100);
    standAt(100, 100);
    for (int top : {323, 300, 0, -1000}) {
        state.c.top = top;
        game.rival.Timer7Timer();
    }
    EXPECT_EQ(status.tai.position(), 50);
    state.c.top = 324; // landed
    game.rival.Timer7Timer();
    EXPECT_EQ(status.tai.position(), 40);
}

TEST_F(RivalTest, StaminaNeverGoesBelowZero)
{
    level(20);
    standAt(200, 200);
    status.tai.setPosition(1);
    game.rival.Timer7Timer();
    EXPECT_EQ(status.tai.position(), 0);
    game.rival.Timer7Timer();
    EXPECT_EQ(status.tai.position(), 0);
}

// The contact check wakes the program only while it can drain: not for a player standing apart,
// not below level 10, and not once the stamina is gone. A rival stepping onto the player brings it
// back at its next tick, 250 ms after its last.
TEST(RivalContactCheck, RunsOnlyWhileItCanDrain)
{
    struct Case {
        int level;
        int rivalLeft;
        int stamina;
        int checksInTheFirstSecond;
        int staminaAfterIt;
        int checksInTheNextTenSeconds;
    };
    // Drained 2 a check, from 50 the stamina is gone after 25 checks; the next changes nothing.
    for (const Case& c : {Case{20, 100, 50, 0, 50, 0}, Case{9, 300, 50, 1, 50, 0}, Case{20, 300, 50, 4, 42, 22},
                          Case{20, 300, 3, 3, 0, 0}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", rival at " + std::to_string(c.rivalLeft) +
                     ", stamina " + std::to_string(c.stamina));
        RivalGame t;
        t.level(c.level);
        t.game.timers.rctr.stop(); // the rival stays where the test puts it
        t.standAt(300, 100);
        t.time.advance(1'000); // apart: the check has settled
        std::vector<std::int64_t> checks;
        const AfterEachRun watch(t.game, [&](const Timer& timer) {
            if (&timer == &t.game.timers.Timer7)
                checks.push_back(t.time.now());
        });
        const std::int64_t stepAt = t.time.now();
        t.game.handle([&] {
            t.state.cr.left = c.rivalLeft;
            t.status.tai.setPosition(c.stamina);
        });
        t.time.advance(1'000);
        EXPECT_EQ(static_cast<int>(checks.size()), c.checksInTheFirstSecond);
        EXPECT_EQ(t.status.tai.position(), c.staminaAfterIt);
        if (!checks.empty()) {
            EXPECT_GT(checks.front(), stepAt);
            EXPECT_LE(checks.front(), stepAt + 250);
        }
        checks.clear();
        t.time.advance(10'000);
        EXPECT_EQ(static_cast<int>(checks.size()), c.checksInTheNextTenSeconds);
    }
}

// The step is Random(11) + level div 10, one draw per tick; the wrap is tested before the step, so
// the rival stands beyond the right edge W for one tick and comes back at 0 + step.
TEST_F(RivalTest, ItDriftsRightAndWrapsOneTickLate)
{
    level(25);
    const int W = window.width;
    state.cr.left = W - 4;
    random.next = {3, 10, 0};
    game.rival.rctrTimer();
    EXPECT_EQ(state.cr.left, W + 1);
    game.rival.rctrTimer();
    EXPECT_EQ(state.cr.left, 12);
    game.rival.rctrTimer();
    EXPECT_EQ(state.cr.left, 14);
    EXPECT_EQ(random.ranges, (std::vector<int>{11, 11, 11}));
    EXPECT_EQ(state.cr.top, 324);
    EXPECT_EQ(state.cr.picture, &pictures.p1r);
}

TEST_F(RivalTest, ALeftOfExactlyWIsNotWrapped)
{
    level(1);
    state.cr.left = window.width;
    random.next = {0, 0};
    game.rival.rctrTimer();
    EXPECT_EQ(state.cr.left, window.width);
    random.next = {1, 4};
    game.rival.rctrTimer();
    game.rival.rctrTimer();
    EXPECT_EQ(state.cr.left, 4);
}

// Twenty steps a second from the main window's creation, whatever the frame does: slow mode
// stretches only the frame.
TEST_F(RivalTest, ItMovesTwentyTimesASecondAlsoWhenTheFrameIsSlowed)
{
    create();
    dialogs.whileOpen = [this] { time.advance(1000); };
    random.ranges.clear();
    start("1");
    EXPECT_EQ(std::count(random.ranges.begin(), random.ranges.end(), 11), 20); // while the prompt is open
    game.timers.Timer2.setInterval(700);
    random.ranges.clear();
    time.advance(1000);
    EXPECT_EQ(std::count(random.ranges.begin(), random.ranges.end(), 11), 20);
}

// The drain goes on through a stun, but pauses while the level-clear box is open and comes back
// with the level clock when it is closed.
TEST_F(RivalTest, TheDrainPausesOnlyForTheLevelClearBox)
{
    level(20);
    game.timers.rctr.stop(); // the rival stays where the test puts it
    standAt(300, 300);
    state.SpeedButtonEnabled[0].set(false);
    game.timers.stopt.start();
    time.advance(1000);
    EXPECT_EQ(status.tai.position(), 42); // 2 per tick, 4 ticks a second

    int staminaAfterBox = -1;
    dialogs.whileOpen = [&] {
        status.tai.setPosition(30);
        time.advance(2000);
        staminaAfterBox = status.tai.position();
    };
    for (int i = 1; i <= 20; ++i)
        state.breadLive[static_cast<std::size_t>(i)] = 0;
    state.caughtCount = 20;
    time.advance(1);
    EXPECT_EQ(staminaAfterBox, 30); // no drain while the box is open
    EXPECT_EQ(status.tai.position(), 50);
    state.c.top = state.ground();
    state.jumpSpeed = -1;
    standAt(300, 300);
    time.advance(1000);
    EXPECT_EQ(status.tai.position(), 42); // level 21 drains 2 per tick again
}

} // namespace
} // namespace crumblet::test

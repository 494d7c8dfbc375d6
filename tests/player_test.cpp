// The player: walking, the wheel, the mouth, charging and releasing jumps, gravity.
#include "case_names.h"
#include "game_fixture.h"
#include "player.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace crumblet::test {
namespace {

struct PlayerTest : GameFixture, ::testing::Test {
    Player& player = game.player;

    PlayerTest()
    {
        create();
        start("1");
    }

    // Holds the pad's jump button on the fence for this many charge ticks, then lets it go.
    void jumpAfterChargeTicks(int ticks)
    {
        player.SpeedButton2MouseDown();
        for (int t = 0; t < ticks; ++t)
            player.Timer3Timer();
        player.SpeedButton2MouseUp();
    }

    struct Flight {
        int highest = 0; // above the ground line
        int ticks = 0;   // gravity ticks until the player stands again
    };
    Flight fly()
    {
        Flight f;
        f.highest = state.ground() - state.c.top;
        while (state.c.top != state.ground()) {
            player.Timer1Timer();
            ++f.ticks;
            f.highest = std::max(f.highest, state.ground() - state.c.top);
            if (f.ticks > 10000)
                break;
        }
        return f;
    }
};

struct Jump {
    int chargeTicks; // 13 reaches the full charge 26
    int held;
    int jumpSpeed;
    int cost;
    int highest;
    int ticksToLand;
};

void PrintTo(const Jump& j, std::ostream* os) { *os << j.chargeTicks << " charge ticks"; }

class JumpsAtFullStamina : public PlayerTest, public ::testing::WithParamInterface<Jump> {};

TEST_P(JumpsAtFullStamina, HeightCostAndLandingFollowTheCharge)
{
    const Jump& j = GetParam();
    player.SpeedButton2MouseDown();
    for (int t = 0; t < j.chargeTicks; ++t)
        player.Timer3Timer();
    ASSERT_EQ(state.jumpCharge, j.held);
    player.SpeedButton2MouseUp();
    EXPECT_EQ(state.jumpSpeed, j.jumpSpeed);
    EXPECT_EQ(status.tai.position(), 50 - j.cost);
    EXPECT_EQ(state.jumpCharge, 0);
    EXPECT_EQ(state.cgp.position(), 0);
    EXPECT_EQ(state.c.top, 323);
    const Flight f = fly();
    EXPECT_EQ(f.highest, j.highest);
    EXPECT_EQ(f.ticks, j.ticksToLand);
}

INSTANTIATE_TEST_SUITE_P(Charges, JumpsAtFullStamina,
                         ::testing::Values(Jump{0, 0, 0, 0, 1, 2}, Jump{1, 2, 4, 0, 11, 10}, Jump{2, 4, 8, 1, 37, 18},
                                           Jump{4, 8, 16, 1, 137, 34}, Jump{6, 12, 24, 2, 301, 50},
                                           Jump{8, 16, 32, 2, 529, 66}, Jump{12, 24, 48, 3, 1177, 98},
                                           Jump{13, 26, 56, 4, 1597, 114}),
                         PrintedName());

// Holding the jump button on the fence, on the game's own timers: 13 charge ticks, then the charge
// stops itself at the cap; the release jumps as high as the game goes and lands 114 ticks later.
TEST_F(PlayerTest, AFullJumpAtFullStaminaStepByStep)
{
    time.advance(50); // between two gravity ticks
    player.SpeedButton2MouseDown();
    std::vector<int> charges;
    for (int t = 0; t < 14; ++t) {
        time.advance(100);
        charges.push_back(state.jumpCharge);
    }
    EXPECT_EQ(charges, (std::vector<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 26}));
    EXPECT_FALSE(game.timers.Timer3.enabled());
    EXPECT_EQ(state.cgp.position(), 26);

    player.SpeedButton2MouseUp();
    EXPECT_EQ(state.jumpSpeed, 56);
    EXPECT_EQ(status.tai.position(), 46);
    EXPECT_EQ(state.c.top, 323);
    std::vector<int> tops;
    for (int tick = 1; tick <= 114; ++tick) {
        time.advance(100);
        tops.push_back(state.c.top);
        if (tick == 56) {
            EXPECT_EQ(state.jumpSpeed, 0);
        }
        if (tick == 57) {
            EXPECT_EQ(state.jumpSpeed, -1);
        }
    }
    EXPECT_EQ(std::vector<int>(tops.begin(), tops.begin() + 5), (std::vector<int>{267, 212, 158, 105, 53}));
    EXPECT_EQ(tops[55], -1273);
    EXPECT_EQ(tops[56], -1273);
    EXPECT_EQ(std::vector<int>(tops.begin() + 57, tops.begin() + 60), (std::vector<int>{-1272, -1270, -1267}));
    EXPECT_EQ(tops[111], 267);
    EXPECT_EQ(tops[112], 323);
    EXPECT_EQ(tops[113], 324);
    EXPECT_EQ(state.jumpSpeed, -58);
    EXPECT_EQ(*std::min_element(tops.begin(), tops.end()), -1273);
}

struct Stamina {
    int stamina;
    int jumpSpeed;
    int cost;
};

void PrintTo(const Stamina& s, std::ostream* os) { *os << "stamina " << s.stamina; }

class FullChargeByStamina : public PlayerTest, public ::testing::WithParamInterface<Stamina> {};

TEST_P(FullChargeByStamina, TheJumpFollowsTheStaminaAndHalvesRoundToEven)
{
    status.tai.setPosition(GetParam().stamina);
    jumpAfterChargeTicks(13);
    EXPECT_EQ(state.jumpSpeed, GetParam().jumpSpeed);
    EXPECT_EQ(status.tai.position(), GetParam().stamina - GetParam().cost);
}

INSTANTIATE_TEST_SUITE_P(Staminas, FullChargeByStamina,
                         ::testing::Values(Stamina{0, 0, 0}, Stamina{6, 7, 0}, Stamina{31, 35, 2}, Stamina{25, 28, 2},
                                           Stamina{50, 56, 4}, Stamina{1, 1, 0}),
                         PrintedName());

TEST_F(PlayerTest, AtStaminaZeroEveryJumpIsAOnePixelHop)
{
    status.tai.setPosition(0);
    jumpAfterChargeTicks(13);
    EXPECT_EQ(state.c.top, 323);
    EXPECT_EQ(fly().ticks, 2);
    EXPECT_EQ(status.tai.position(), 0);
}

TEST_F(PlayerTest, AReleaseWithinTheFirst100MsHopsOnePixelForFree)
{
    time.advance(30);
    player.SpeedButton2MouseDown();
    time.advance(99);
    player.SpeedButton2MouseUp();
    EXPECT_EQ(state.jumpSpeed, 0);
    EXPECT_EQ(state.c.top, 323);
    EXPECT_EQ(status.tai.position(), 50);
    EXPECT_FALSE(game.timers.Timer3.enabled());
    time.advance(200);
    EXPECT_EQ(state.c.top, 324);
}

// A release in the air empties the gauge only; the charge climbs on after the landing, and a
// keypad-8 press and release on the fence then jumps at full charge at once.
TEST_F(PlayerTest, AReleaseInTheAirKeepsTheChargeForTheLanding)
{
    player.SpeedButton2MouseDown();
    for (int t = 0; t < 3; ++t)
        player.Timer3Timer();
    state.c.top = 250; // hopping, as at a level clear
    state.jumpSpeed = 0;
    player.SpeedButton2MouseUp();
    EXPECT_EQ(state.cgp.position(), 0);
    EXPECT_EQ(state.jumpCharge, 6);
    EXPECT_TRUE(game.timers.Timer3.enabled());
    player.Timer3Timer(); // charging waits while in the air
    EXPECT_EQ(state.jumpCharge, 6);

    time.advance(5000);
    EXPECT_EQ(state.c.top, 324);
    EXPECT_EQ(state.jumpCharge, 26);
    EXPECT_FALSE(game.timers.Timer3.enabled());
    EXPECT_EQ(status.tai.position(), 50);

    player.FormKeyDown(key::Numpad8);
    player.FormKeyUp(key::Numpad8);
    EXPECT_EQ(state.jumpSpeed, 56);
    EXPECT_EQ(status.tai.position(), 46);
}

// Repeated key-downs of keypad 8 after the cap start the charge timer again: its next tick on the
// fence takes the charge to 28 and at once back to 26, and the gauge stays full.
TEST_F(PlayerTest, AKeypad8RepeatAtTheCapStaysAtTheCap)
{
    state.jumpCharge = 26;
    player.FormKeyDown(key::Numpad8);
    EXPECT_TRUE(game.timers.Timer3.enabled());
    player.Timer3Timer();
    EXPECT_EQ(state.jumpCharge, 26);
    EXPECT_EQ(state.cgp.position(), 26);
    EXPECT_FALSE(game.timers.Timer3.enabled());
}

struct Down {
    const char* when;
    int jumpSpeed;
    int after;
};

void PrintTo(const Down& d, std::ostream* os) { *os << d.when; }

class DownControl : public PlayerTest, public ::testing::WithParamInterface<Down> {};

TEST_P(DownControl, StopsARiseAndNothingElse)
{
    state.jumpSpeed = GetParam().jumpSpeed;
    player.SpeedButton4Click();
    EXPECT_EQ(state.jumpSpeed, GetParam().after) << GetParam().when;
    state.jumpSpeed = GetParam().jumpSpeed;
    player.FormKeyDown(key::Numpad2);
    EXPECT_EQ(state.jumpSpeed, GetParam().after) << GetParam().when;
    state.jumpSpeed = GetParam().jumpSpeed;
    player.FormKeyUp(key::Numpad2); // the key acts on its release as well
    EXPECT_EQ(state.jumpSpeed, GetParam().after) << GetParam().when;
}

INSTANTIATE_TEST_SUITE_P(Speeds, DownControl,
                         ::testing::Values(Down{"rising", 30, 0}, Down{"at the top", 1, 0}, Down{"level", 0, 0},
                                           Down{"falling", -5, -5}, Down{"standing", -400, -400}),
                         PrintedName());

TEST_F(PlayerTest, TheFirstWalkStepComes100MsAfterThePressAndEveryWalkReleaseStopsIt)
{
    time.advance(30);
    const int left = state.c.left;
    player.SpeedButton1MouseDown();
    time.advance(99);
    EXPECT_EQ(state.c.left, left);
    time.advance(1);
    EXPECT_EQ(state.c.left, left - 10);
    player.SpeedButton1MouseDown(); // a repeated key-down keeps the period
    time.advance(100);
    EXPECT_EQ(state.c.left, left - 20);

    player.SpeedButton3MouseDown(); // the other direction while walking
    EXPECT_EQ(state.c.picture, &pictures.p3);
    time.advance(100);
    EXPECT_EQ(state.c.left, left - 10);
    player.SpeedButton1MouseUp(); // right still held: the walk stops all the same
    time.advance(500);
    EXPECT_EQ(state.c.left, left - 10);
    EXPECT_FALSE(game.timers.lrctl.enabled());
}

TEST_F(PlayerTest, AWalkPressShorterThan100MsDoesNotMove)
{
    const int left = state.c.left;
    player.SpeedButton3MouseDown();
    time.advance(60);
    player.SpeedButton3MouseUp();
    time.advance(1000);
    EXPECT_EQ(state.c.left, left);
}

TEST_F(PlayerTest, WalkingHasNoBoundAndGoesOnInTheAir)
{
    state.c.top = 100;
    state.jumpSpeed = 0;
    player.SpeedButton3MouseDown();
    for (int t = 0; t < 60; ++t)
        player.lrctlTimer();
    EXPECT_EQ(state.c.left, 146 + 600);
}

// The last event decides the picture: the mouth opens facing right even while walking left, and
// its release shows the right-facing face although the left control is still held.
TEST_F(PlayerTest, PicturesFollowTheLastEvent)
{
    struct Step {
        void (Player::*handler)();
        const Picture Pictures::*shown;
        int mouth;
    };
    const Step steps[] = {
        {&Player::SpeedButton1MouseDown, &Pictures::p3, 0}, {&Player::SpeedButton3MouseDown, &Pictures::p3, 0},
        {&Player::SpeedButton4MouseDown, &Pictures::p2, 1}, {&Player::SpeedButton4MouseUp, &Pictures::p1, 0},
        {&Player::SpeedButton1MouseDown, &Pictures::p3, 0}, {&Player::SpeedButton3MouseUp, &Pictures::p3, 0},
        {&Player::SpeedButton1MouseUp, &Pictures::p1, 0},   {&Player::SpeedButton3MouseDown, &Pictures::p1, 0},
    };
    int n = 0;
    Player* const p = &player;
    for (const Step& s : steps) {
        (p->*s.handler)();
        EXPECT_EQ(state.c.picture, &(pictures.*s.shown)) << "step " << n;
        EXPECT_EQ(state.mouthOpen, s.mouth) << "step " << n;
        ++n;
    }
}

TEST_F(PlayerTest, TheKeysCallThePadsHandlers)
{
    player.FormKeyDown(key::Numpad5);
    EXPECT_EQ(state.mouthOpen, 1);
    player.FormKeyUp(key::Numpad5);
    EXPECT_EQ(state.mouthOpen, 0);
    player.FormKeyDown(key::Numpad4);
    EXPECT_EQ(state.walkStep, -10);
    EXPECT_TRUE(game.timers.lrctl.enabled());
    player.FormKeyUp(key::Numpad4);
    EXPECT_FALSE(game.timers.lrctl.enabled());
    player.FormKeyDown(key::Numpad6);
    EXPECT_EQ(state.walkStep, 10);
    player.FormKeyUp(key::Numpad6);
    EXPECT_FALSE(game.timers.lrctl.enabled());

    // Keypad 8 starts charging without resetting the charge it finds.
    state.jumpCharge = 10;
    player.FormKeyDown(key::Numpad8);
    EXPECT_TRUE(game.timers.Timer3.enabled());
    EXPECT_EQ(state.jumpCharge, 10);

    // Other keys do nothing: the top-row digits' and the arrows' codes among them.
    for (int other : {52, 54, 56, 37, 38, 39, 40, 0, 99, 103, 105})
        player.FormKeyDown(other);
    EXPECT_EQ(state.walkStep, 10);
    EXPECT_EQ(state.mouthOpen, 0);
}

// During a stun every key event is ignored, key-ups included: a walk held on the keyboard stays on
// after its key is let go.
TEST_F(PlayerTest, KeysAreIgnoredWhileThePadIsDisabled)
{
    player.FormKeyDown(key::Numpad4);
    for (auto& enabled : state.SpeedButtonEnabled)
        enabled.set(false);
    player.FormKeyUp(key::Numpad4);
    EXPECT_TRUE(game.timers.lrctl.enabled());
    player.FormKeyDown(key::Numpad5);
    EXPECT_EQ(state.mouthOpen, 0);
    player.FormKeyDown(key::Numpad8);
    EXPECT_FALSE(game.timers.Timer3.enabled());

    // The wheel has no such test.
    const int left = state.c.left;
    player.FormMouseWheelUp();
    player.FormMouseWheelUp();
    player.FormMouseWheelDown();
    EXPECT_EQ(state.c.left, left + 10);

    for (auto& enabled : state.SpeedButtonEnabled)
        enabled.set(true);
    player.FormKeyUp(key::Numpad4);
    EXPECT_FALSE(game.timers.lrctl.enabled());
}

TEST_F(PlayerTest, TheWheelMovesThePlayerInTheAirToo)
{
    state.c.top = -500;
    player.FormMouseWheelDown();
    EXPECT_EQ(state.c.left, 136);
    EXPECT_EQ(state.c.top, -500);
}

// Standing, the speed runs on into the negative until its floor; the player stays put and the next
// jump is as any other.
TEST_F(PlayerTest, StandingForeverKeepsTheSpeedAtItsFloor)
{
    state.jumpSpeed = kLowestJumpSpeed + 1;
    for (int t = 0; t < 3; ++t)
        player.Timer1Timer();
    EXPECT_EQ(state.jumpSpeed, kLowestJumpSpeed);
    EXPECT_EQ(state.c.top, 324);
    jumpAfterChargeTicks(13);
    EXPECT_EQ(state.jumpSpeed, 56);
    EXPECT_EQ(fly().ticks, 114);
}

struct Fall {
    const char* name;
    int top;
    int jumpSpeed;
    int topAfter;
    int jumpSpeedAfter;
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class Falls : public PlayerTest, public ::testing::WithParamInterface<Fall> {};

// The gravity step's test is strict: a step that would end exactly on the ground line ends there
// too, and none goes below it.
TEST_P(Falls, AFallEndsExactlyOnTheFence)
{
    const Fall& f = GetParam();
    state.c.top = f.top;
    state.jumpSpeed = f.jumpSpeed;
    player.Timer1Timer();
    EXPECT_EQ(state.c.top, f.topAfter);
    EXPECT_EQ(state.jumpSpeed, f.jumpSpeedAfter);
}

INSTANTIATE_TEST_SUITE_P(Steps, Falls,
                         ::testing::Values(Fall{"ending on the ground line", 314, -10, 324, -11},
                                           Fall{"ending a pixel above it", 313, -10, 323, -11},
                                           Fall{"stopped at the ground line", 320, -50, 324, -51}),
                         PrintedName());

} // namespace
} // namespace crumblet::test

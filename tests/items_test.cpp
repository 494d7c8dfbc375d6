// The usable items from the status window: stamina items and their refusal, the net, slow mode,
// the availability rule, and the pictures that open the shop.
#include "case_names.h"
#include "game_fixture.h"
#include "item_codes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace crumblet::test {
namespace {

struct ItemsTest : GameFixture, ::testing::Test {
    ItemsTest()
    {
        create();
        start("5"); // below level 10 the rival drains nothing
    }
    int& count(int code) { return state.inventory[static_cast<std::size_t>(code)]; }
};

struct StaminaItem {
    const char* name;
    void (StatusRules::*click)();
    int code;
    ItemPictureState StatusWindowState::*picture;
    int from;
    int to;
};

void PrintTo(const StaminaItem& i, std::ostream* os) { *os << i.name; }

class StaminaItems : public ItemsTest, public ::testing::WithParamInterface<StaminaItem> {};

TEST_P(StaminaItems, AddToStaminaUpToFullAndSpendTheItem)
{
    const StaminaItem& i = GetParam();
    count(i.code) = 3;
    status.tai.setPosition(i.from);
    (game.statusRules.*i.click)();
    EXPECT_EQ(status.tai.position(), i.to);
    EXPECT_EQ(count(i.code), 2);
    EXPECT_TRUE(dialogs.shown.size() == 1); // only the prompt
}

INSTANTIATE_TEST_SUITE_P(
    Items, StaminaItems,
    ::testing::Values(
        StaminaItem{"communicator at 30", &StatusRules::it3Click, item::Communicator, &StatusWindowState::it3, 30, 50},
        StaminaItem{"communicator at 0", &StatusRules::it3Click, item::Communicator, &StatusWindowState::it3, 0, 50},
        StaminaItem{"power-up at 49", &StatusRules::it4Click, item::PowerUp, &StatusWindowState::it4, 49, 50},
        StaminaItem{"power-up at 20", &StatusRules::it4Click, item::PowerUp, &StatusWindowState::it4, 20, 25},
        StaminaItem{"power-up II at 20", &StatusRules::it6Click, item::PowerUp2, &StatusWindowState::it6, 20, 45},
        StaminaItem{"power-up II at 40", &StatusRules::it6Click, item::PowerUp2, &StatusWindowState::it6, 40, 50}),
    PrintedName());

class StaminaRefusal : public ItemsTest, public ::testing::WithParamInterface<StaminaItem> {};

// At full stamina the item is refused in a box, and spent all the same once the box is closed;
// meanwhile the game runs on.
TEST_P(StaminaRefusal, AtFullStaminaTheBoxComesAndTheItemIsSpentAfterIt)
{
    const StaminaItem& i = GetParam();
    count(i.code) = 1;
    status.tai.setPosition(50);
    int countInBox = -9;
    int framesInBox = 0;
    dialogs.whileOpen = [&] {
        countInBox = count(i.code);
        const int before = window.frames;
        time.advance(1000);
        framesInBox = window.frames - before;
    };
    (game.statusRules.*i.click)();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].text, "体力が100なので実行できません。");
    EXPECT_EQ(dialogs.shown[1].caption, "ERROR");
    EXPECT_EQ(dialogs.shown[1].icon, BoxIcon::Error);
    EXPECT_EQ(countInBox, 1);
    EXPECT_EQ(framesInBox, 10);
    EXPECT_EQ(count(i.code), 0);
    EXPECT_EQ(status.tai.position(), 50);
    // The picture of the item just used up is disabled at once, not only at the next logic tick.
    EXPECT_FALSE((status.*i.picture).enabled.get());
}

INSTANTIATE_TEST_SUITE_P(
    Items, StaminaRefusal,
    ::testing::Values(
        StaminaItem{"communicator", &StatusRules::it3Click, item::Communicator, &StatusWindowState::it3, 50, 50},
        StaminaItem{"power-up", &StatusRules::it4Click, item::PowerUp, &StatusWindowState::it4, 50, 50},
        StaminaItem{"power-up II", &StatusRules::it6Click, item::PowerUp2, &StatusWindowState::it6, 50, 50}),
    PrintedName());

TEST_F(ItemsTest, TheRivalDrainsOnWhileTheRefusalBoxIsOpen)
{
    state.level = 20;
    game.timers.rctr.stop();
    state.cr.left = state.c.left;
    count(item::Communicator) = 1;
    dialogs.whileOpen = [&] { time.advance(1000); };
    game.statusRules.it3Click();
    EXPECT_EQ(status.tai.position(), 42);
}

// The last net: out for 5 s from the click, its picture disabled at once and for as long as no net
// is left; the net follows the mouse cursor from the click on, and after it has ended too.
TEST_F(ItemsTest, TheLastNet)
{
    count(item::Net) = 1;
    time.advance(1);
    ASSERT_TRUE(status.it1.enabled.get());
    cursor.at = {600, 400}; // the window's outer corner is at (293, 144)
    game.statusRules.it1Click();
    EXPECT_EQ(state.netMode, 10);
    EXPECT_EQ(count(item::Net), 0);
    EXPECT_FALSE(state.ToolButton1.available);
    EXPECT_FALSE(status.it1.enabled.get());
    EXPECT_FALSE(status.it1.handCursor.get());
    EXPECT_EQ(state.bigami.left, 600 - 293 - 79 - 2);
    EXPECT_EQ(state.bigami.top, 400 - 144 - 25);

    cursor.at = {100, 50};
    time.advance(299);
    EXPECT_EQ(state.bigami.left, 226);
    time.advance(1);
    EXPECT_EQ(state.bigami.left, 100 - 293 - 81); // unbounded: well outside the window
    EXPECT_EQ(state.bigami.top, 50 - 144 - 25);

    time.advance(4699);
    EXPECT_EQ(state.netMode, 10);
    time.advance(1); // 5 s after the click
    EXPECT_EQ(state.netMode, 0);
    EXPECT_FALSE(game.timers.ami.enabled());
    time.advance(1);
    EXPECT_FALSE(state.ToolButton1.available);
    EXPECT_FALSE(status.it1.enabled.get());

    cursor.at = {700, 500};
    time.advance(300);
    EXPECT_EQ(state.bigami.left, 700 - 293 - 81);
    EXPECT_TRUE(game.timers.Timer6.enabled());
}

TEST_F(ItemsTest, ANetCaughtInTheNetBreadsWhereTheCursorHoldsIt)
{
    count(item::Net) = 2;
    cursor.at = {293 + 300 + 81, 144 + 100 + 25}; // the net's corner at (300, 100)
    game.statusRules.it1Click();
    state.breadX[1] = 375;
    state.breadY[1] = 120;
    state.breadSpeed[1] = 0;
    state.breadLive[1] = 1;
    game.catching.Timer4Timer();
    EXPECT_EQ(state.breadLive[1], 0);
}

// Slow mode stretches only the frame: 700 ms from the use, 100 ms again 10 s later, and a level
// clear in between changes neither.
TEST_F(ItemsTest, SlowModeStretchesTheFrameForTenSeconds)
{
    count(item::Slow) = 2;
    time.advance(50);
    game.statusRules.it8Click();
    EXPECT_EQ(game.timers.Timer2.interval(), 700);
    EXPECT_EQ(game.timers.Timer2.due(), 750);
    EXPECT_EQ(state.slowInUse, 1);
    EXPECT_FALSE(status.it8.enabled.get()); // in use, though one is left
    EXPECT_EQ(count(item::Slow), 1);

    for (int i = 1; i <= 5; ++i)
        state.breadLive[static_cast<std::size_t>(i)] = 0;
    state.caughtCount = 5;
    written();
    time.advance(1); // the level clear
    ASSERT_EQ(state.level, 6);
    EXPECT_EQ(game.timers.Timer2.interval(), 700);

    const int frames = window.frames;
    time.advance(9998);
    EXPECT_EQ(window.frames - frames, 14);
    EXPECT_EQ(game.timers.Timer2.interval(), 700);
    time.advance(1); // 10 s after the use
    EXPECT_EQ(game.timers.Timer2.interval(), 100);
    EXPECT_EQ(game.timers.Timer2.due(), 10150);
    EXPECT_EQ(state.slowInUse, 0);
    time.advance(1);
    EXPECT_TRUE(status.it8.enabled.get());
}

struct Availability {
    const char* name;
    std::vector<std::pair<int, int>> counts; // item code and count; the others 0
    bool inUse;                              // the net and slow mode, each with its tool as given
    bool netTool, slowTool;
    std::set<std::string> usable; // the pictures that show the hand
};

void PrintTo(const Availability& a, std::ostream* os) { *os << a.name; }

class AvailabilityRule : public ItemsTest, public ::testing::WithParamInterface<Availability> {};

// At every logic tick a tool is usable while its count is above 0, but the net's and slow mode's
// tools keep whatever they were while in use. Each tool's picture follows its tool; the coin and
// diamond pictures are never disabled and show the hand while their count is above 0.
TEST_P(AvailabilityRule, TheToolsFollowTheCountsAndThePicturesFollowTheTools)
{
    const Availability& a = GetParam();
    for (auto [code, n] : a.counts)
        count(code) = n;
    time.advance(1);
    state.netMode = a.inUse ? 10 : 0;
    state.slowInUse = a.inUse ? 1 : 0;
    state.ToolButton1.available = a.netTool;
    state.ToolButton5.available = a.slowTool;
    time.advance(1);

    struct Shown {
        const char* name;
        const ItemPictureState& picture;
        const Tool* tool; // none for the coin and the diamond
    };
    for (const Shown& s : {Shown{"it1", status.it1, &state.ToolButton1}, Shown{"it3", status.it3, &state.ToolButton2},
                           Shown{"it4", status.it4, &state.ToolButton3}, Shown{"it6", status.it6, &state.ToolButton4},
                           Shown{"it8", status.it8, &state.ToolButton5}, Shown{"it5", status.it5, nullptr},
                           Shown{"it7", status.it7, nullptr}}) {
        const bool usable = a.usable.contains(s.name);
        EXPECT_EQ(s.picture.handCursor.get(), usable) << s.name;
        EXPECT_EQ(s.picture.enabled.get(), usable || !s.tool) << s.name;
        if (s.tool) {
            EXPECT_EQ(s.tool->available, usable) << s.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, AvailabilityRule,
    ::testing::Values(
        Availability{"counts above 0",
                     {{item::Net, 1}, {item::Slow, 2}, {item::Coin, 1}, {item::PowerUp, -1}},
                     false, false, false, {"it1", "it8", "it5"}},
        Availability{"one of every item",
                     {{item::Net, 1}, {item::Communicator, 1}, {item::PowerUp, 1}, {item::PowerUp2, 1},
                      {item::Slow, 1}, {item::Coin, 1}, {item::Diamond, 1}},
                     false, false, false, {"it1", "it3", "it4", "it6", "it8", "it5", "it7"}},
        Availability{"a negative net count", {{item::Net, -1}}, false, true, true, {}},
        Availability{"in use, usable tools stay usable",
                     {{item::Slow, 4}, {item::PowerUp2, 1}, {item::Diamond, 1}},
                     true, true, false, {"it1", "it6", "it7"}},
        Availability{"in use, unusable tools stay unusable",
                     {{item::Net, 1}, {item::Slow, 2}, {item::Coin, 1}, {item::PowerUp, -1}},
                     true, false, false, {"it5"}}),
    PrintedName());

TEST_F(ItemsTest, RefreshItemToolsNudgesTheCursorAndPutsItBack)
{
    count(item::PowerUp) = 1;
    status.tai.setPosition(10);
    cursor.at = {321, 222};
    game.statusRules.it4Click();
    EXPECT_EQ(cursor.moves, (std::vector<Point>{{331, 222}, {321, 222}}));
    EXPECT_FALSE(status.it4.enabled.get());
}

// The diamond and coin pictures open the shop only with a count above 0, and select their payment.
TEST_F(ItemsTest, TheDiamondAndCoinPicturesOpenTheShop)
{
    game.statusRules.it7Click();
    game.statusRules.it5Click();
    EXPECT_FALSE(shopWindow.visible);

    count(item::Diamond) = 2;
    game.statusRules.it7Click();
    EXPECT_TRUE(shopWindow.visible);
    EXPECT_EQ(game.shop.window.selected.get(), Payment::dia);
    EXPECT_FALSE(game.shop.window.goldEnabled.get());
}

} // namespace
} // namespace crumblet::test

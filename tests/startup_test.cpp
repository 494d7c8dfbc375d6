// Start-up: creation, demonstration mode, the start-level prompt and the first flight.
#include "game_fixture.h"
#include "item_codes.h"

#include <gtest/gtest.h>

#include <fstream>

namespace crumblet::test {
namespace {

// Runs start-up on a virtual clock with recorded dialogs and windows. A test calls create() first
// and then start() with the text the player types and the folder searched for the demonstration
// marker. Both can open a dialog, and dialogs.whileOpen runs while it is open, so a test can
// advance the clock there and see what the timers do before start-up has finished. The fixture's
// state, labels and call records are then compared with the expected outcome.
struct StartupTest : GameFixture, ::testing::Test {
    TempFolder folder;
};

TEST_F(StartupTest, AsksForTheStartLevelWhileTheSplashShowsThenShowsTheStatusWindow)
{
    create();
    start("12", folder.path());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "input");
    EXPECT_EQ(dialogs.shown[0].caption, "開始レベル設定");
    EXPECT_EQ(dialogs.shown[0].text, "開始レベルを入力してください(1-2500)：");
    EXPECT_EQ(dialogs.shown[0].maxLength, 255);
    EXPECT_EQ(startupWindows.calls, (std::vector<std::string>{"showSplash", "hideSplash", "showStatus"}));
}

TEST_F(StartupTest, LeavesTheGameReadyToPlayHoweverLongThePromptStaysOpen)
{
    create();
    // Each wait gets a fresh fixture, so no ticks carry over. After 250 ms two ticks have left
    // c.top at 319, by the sequence in the prompt-loop test below, yet 324 is expected: start()
    // has to set the position again once the prompt closes.
    for (std::int64_t open : {0, 250, 60000}) {
        GameFixture f;
        f.create();
        f.dialogs.whileOpen = [&f, open] { f.time.advance(open); };
        f.start("12", folder.path());
        const GameState& s = f.state;
        EXPECT_EQ(s.level, 12);
        EXPECT_EQ(s.jumpSpeed, -1);
        EXPECT_EQ(s.jumpCharge, 0);
        EXPECT_EQ(s.mouthOpen, 0);
        EXPECT_EQ(s.caughtCount, 0);
        EXPECT_EQ(s.c.left, 146) << open;
        EXPECT_EQ(s.c.top, 324) << open;
        EXPECT_EQ(f.status.pansp.maximum(), 12);
        // Both timers are off while the prompt is open and must be running once it has closed.
        EXPECT_TRUE(f.game.timers.Timer5.enabled());
        EXPECT_TRUE(f.game.timers.Timer7.enabled());
        EXPECT_EQ(f.game.state.Image1.picture, &f.pictures.bread);
    }
}

TEST_F(StartupTest, PlacesTheFirstFlightAtTheLeftEdgeWithoutItems)
{
    create();
    // With a range of 180, the heights 179 and 0 are the two ends of what can be drawn.
    random.next = {179, 0, 93}; // the three heights, in bread order
    start("3", folder.path());
    // Bread slots count from 1, and level 3 fills three of them; slot 4 must stay empty.
    for (int i = 1; i <= 3; ++i) {
        const auto b = static_cast<std::size_t>(i);
        EXPECT_EQ(state.breadX[b], 0);
        EXPECT_EQ(state.breadSpeed[b], 10);
        EXPECT_EQ(state.breadDY[b], 0);
        EXPECT_EQ(state.breadLive[b], 1);
        EXPECT_EQ(state.breadItem[b], 0);
        EXPECT_EQ(state.breadItemPicture[b], nullptr);
    }
    EXPECT_EQ(state.breadY[1], 179);
    EXPECT_EQ(state.breadY[2], 0);
    EXPECT_EQ(state.breadY[3], 93);
    EXPECT_EQ(state.breadLive[4], 0);
    // Comparing the whole list also proves that nothing else is drawn, such as an item for a
    // bread.
    EXPECT_EQ(random.ranges, (std::vector<int>{180, 180, 180}));
    EXPECT_EQ(random.reseeds, 2); // at creation and after the prompt
}

TEST_F(StartupTest, ACorrectedStartLevelSwapsTheBreadForTheHandwrittenWord)
{
    create();
    start("2501", folder.path());
    EXPECT_EQ(state.level, 2500);
    // Level 2500 alone does not bring this picture; it takes the correction from 2501.
    EXPECT_EQ(state.Image1.picture, &pictures.pan2);
}

// While the prompt is open the running timers tick with level 1 and no bread in flight.
TEST_F(StartupTest, ThePromptsLoopTicksTheWorldWithNoBread)
{
    create();
    std::vector<int> tops;
    // These checks run inside start(), before the typed 5 takes effect, which is why the level is
    // still 1.
    dialogs.whileOpen = [&] {
        for (int tick = 0; tick < 5; ++tick) {
            time.advance(100);
            tops.push_back(state.c.top);
        }
        EXPECT_EQ(state.level, 1);
        EXPECT_FALSE(game.timers.Timer5.enabled());
        EXPECT_FALSE(game.timers.Timer7.enabled());
        EXPECT_EQ(status.lebel.get().japanese(), "レベル：1");
        EXPECT_EQ(status.Label10.get().japanese(), "0/1");
        EXPECT_EQ(status.Label11.get().japanese(), "100");
        EXPECT_EQ(status.Label9.get().japanese(), "0秒経過");
        // Five advances of 100 ms give one frame each.
        EXPECT_EQ(window.frames, 5);
    };
    start("5", folder.path());
    // The steps grow by one, 1, 2 and 3, until 324 stops the fall. An empty list would show that
    // the prompt never ran its loop.
    EXPECT_EQ(tops, (std::vector<int>{318, 319, 321, 324, 324}));
}

TEST_F(StartupTest, DemonstrationModeNeedsAFileNamedAdminKey)
{
    // The temporary stream closes at the end of this statement, so the file is on disk before
    // start() looks for it.
    std::ofstream(folder.path() / "admin.key") << "";
    create();
    start("1", folder.path());
    EXPECT_TRUE(std::all_of(state.inventory.begin(), state.inventory.end(), [](int n) { return n == 5; }));
    // std::all_of is true for an empty range, so the size check keeps the line above from passing
    // on no items.
    EXPECT_EQ(state.inventory.size(), 10000u);
    EXPECT_TRUE(game.state.Panel4Visible.get());
    EXPECT_EQ(startupWindows.calls,
              (std::vector<std::string>{"showSplash", "showDemonstrationLine", "hideSplash", "showStatus"}));
}

TEST_F(StartupTest, AFolderNamedAdminKeyIsNoMarker)
{
    // A test for mere existence would find this folder and switch demonstration mode on; only a
    // file may do so.
    std::filesystem::create_directory(folder.path() / "admin.key");
    create();
    start("1", folder.path());
    EXPECT_EQ(state.inventory[item::Net], 0);
    EXPECT_FALSE(game.state.Panel4Visible.get());
    EXPECT_EQ(startupWindows.calls, (std::vector<std::string>{"showSplash", "hideSplash", "showStatus"}));
}

TEST_F(StartupTest, DemonstrationCountsShowFromTheFirstTicks)
{
    std::ofstream(folder.path() / "admin.key") << "";
    create();
    // The counts are read while the prompt is still open, so the items must be handed out before
    // it appears; a single millisecond is enough for the labels to follow.
    dialogs.whileOpen = [&] {
        time.advance(1);
        EXPECT_EQ(status.Label7.get().japanese(), "網×5");
        EXPECT_EQ(status.Label1.get().japanese(), "ダイヤモンド×5");
        EXPECT_EQ(status.Label2.get().japanese(), "コイン×5");
        EXPECT_TRUE(status.it1.enabled.get());
        EXPECT_TRUE(status.it7.handCursor.get());
    };
    start("1", folder.path());
}

// A background that cannot be read is reported, and creation goes on. The report's loop runs the
// timers, so the rest of creation comes first: they find level 1.
TEST_F(StartupTest, AnUnreadableBackgroundIsReportedAndCreationGoesOn)
{
    // No level is -1, so the later comparison fails if the report never ran its loop.
    int levelDuringReport = -1;
    dialogs.whileOpen = [&] {
        levelDuringReport = state.level;
        time.advance(500);
    };
    // The argument makes the background unreadable, so the dialog opens inside create() itself.
    create(false);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "error");
    EXPECT_NE(dialogs.shown[0].text.find("bimg.bmp"), std::string::npos);
    EXPECT_EQ(levelDuringReport, 1);
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(game.frame.background(), nullptr);
    // Frames go on at one per 100 ms although there is no background to draw.
    EXPECT_EQ(window.frames, 5);

    // Without this, the level prompt would run the same hook again and advance the clock by
    // another 500 ms.
    dialogs.whileOpen = nullptr;
    start("4", folder.path());
    EXPECT_EQ(state.level, 4);
}

} // namespace
} // namespace crumblet::test

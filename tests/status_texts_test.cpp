// Stamina and the status window's texts as the frame and the logic tick write them.
#include "case_names.h"
#include "game_fixture.h"
#include "item_codes.h"

#include <gtest/gtest.h>

namespace crumblet::test {
namespace {

// From is written first and delta is added to what the gauge kept, so an out-of-range start is
// already clamped: -20 by 0 stores 0. The percent text is twice stored.
struct Write {
    int from;
    int delta;
    int stored;
    const char* percent;
};

// PrintedName builds the test's name from this text, and names must be unique within a suite, so
// no two cases may share both from and delta. From 3 by -10 becomes from_3_by_minus10.
void PrintTo(const Write& w, std::ostream* os) { *os << "from " << w.from << " by " << w.delta; }

class StaminaClamping : public GameFixture, public ::testing::TestWithParam<Write> {};

TEST_P(StaminaClamping, EveryWriteStaysWithinTheGaugeAndTheFrameShowsTwiceIt)
{
    const Write& w = GetParam();
    create();
    status.tai.setPosition(w.from);
    // Adds to the position read back, not to w.from: 48 + 50 asks for 98 and keeps 50.
    status.tai.setPosition(status.tai.position() + w.delta);
    EXPECT_EQ(status.tai.position(), w.stored);
    game.frame.Timer2Timer();
    EXPECT_EQ(status.Label11.get().japanese(), w.percent);
}

INSTANTIATE_TEST_SUITE_P(Writes, StaminaClamping,
                         ::testing::Values(Write{48, 50, 50, "100"}, Write{3, -10, 0, "0"}, Write{30, 5, 35, "70"},
                                           Write{50, 0, 50, "100"}, Write{0, -1, 0, "0"}, Write{1, 0, 1, "2"},
                                           Write{-20, 0, 0, "0"}, Write{999, 0, 50, "100"}),
                         PrintedName());

TEST(Gauge, AMaximumBelowThePositionPullsThePositionDown)
{
    Gauge pansp(0, 1, 0);
    pansp.setMaximum(12);
    pansp.setPosition(13);
    EXPECT_EQ(pansp.position(), 12);
    // Lowers the limit under the stored 12 without a new write of the position, which must follow
    // to 5.
    pansp.setMaximum(5);
    EXPECT_EQ(pansp.position(), 5);
    pansp.setPosition(-1);
    EXPECT_EQ(pansp.position(), 0);
}

TEST(Observed, TellsItsWatcherOnlyOfChanges)
{
    Observed<std::string> text{"×0"};
    std::vector<std::string> seen;
    // Setting an equal text is silent, so the first "×0" in seen comes from this call: watch
    // reports the current text at once.
    const Watch watching = text.watch([&](const std::string& s) { seen.push_back(s); });
    text.set("×0");
    text.set("網×1");
    text.set("網×1");
    EXPECT_EQ(seen, (std::vector<std::string>{"×0", "網×1"}));
}

struct StatusTextsTest : GameFixture, ::testing::Test {};

TEST_F(StatusTextsTest, TheFrameWritesLevelEatenCountAndThePlayersPlace)
{
    create();
    start("12");
    state.caughtCount = 3;
    // Called directly while the virtual clock stands still, so no timer tick comes between writing
    // caughtCount and reading the labels.
    game.frame.Timer2Timer();
    EXPECT_EQ(status.lebel.get().japanese(), "レベル：12");
    EXPECT_EQ(status.Label10.get().japanese(), "3/12");
    EXPECT_EQ(status.pansp.position(), 3);
    EXPECT_EQ(game.state.Label6.get(), "146,324");
}

TEST_F(StatusTextsTest, TheLogicTickWritesTheClockAndEveryCountWithItsSign)
{
    create();
    start("1");
    state.elapsedSeconds = 42;
    // The counts all differ, so a label given another item's count fails; -1 and 0 must be written
    // out too.
    const std::pair<int, int> counts[] = {{item::Net, -1},     {item::Communicator, 2}, {item::PowerUp, 3},
                                          {item::Slow, 200},   {item::PowerUp2, 4},     {item::Coin, 0},
                                          {item::Diamond, 50}};
    for (auto [code, n] : counts)
        state.inventory[static_cast<std::size_t>(code)] = n;
    // One millisecond is enough to reach the logic tick, and the clock text still reads 42.
    time.advance(1);
    EXPECT_EQ(status.Label9.get().japanese(), "42秒経過");
    EXPECT_EQ(status.Label7.get().japanese(), "網×-1");
    EXPECT_EQ(status.Label6.get().japanese(), "コミュニケーター×2");
    EXPECT_EQ(status.Label5.get().japanese(), "パワーアップ×3");
    EXPECT_EQ(status.Label4.get().japanese(), "スロー×200");
    EXPECT_EQ(status.Label3.get().japanese(), "パワーアップⅡ×4");
    EXPECT_EQ(status.Label2.get().japanese(), "コイン×0");
    EXPECT_EQ(status.Label1.get().japanese(), "ダイヤモンド×50");
}

} // namespace
} // namespace crumblet::test

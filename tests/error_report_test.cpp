// A failure that escapes a handler is reported in the program's stop-icon box and the game goes on.
#include "game_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace crumblet::test {
namespace {

struct ErrorReportTest : GameFixture, ::testing::Test {
    int ticks = 0;
    // A timer of the game's scheduler that fails on the ticks the test chooses.
    Timer& failing(std::function<bool(int tick)> failsOn)
    {
        Timer& t = time.scheduler().add("failing", 100, true);
        t.setHandler([this, failsOn] {
            ++ticks;
            if (failsOn(ticks))
                throw std::runtime_error("ファイルが壊れています");
        });
        return t;
    }
    std::vector<FakeDialogs::Shown> reports() const
    {
        std::vector<FakeDialogs::Shown> r;
        for (const auto& shown : dialogs.shown)
            if (shown.kind == "error")
                r.push_back(shown);
        return r;
    }
};

TEST_F(ErrorReportTest, AFailingTickShowsTheStopBoxWithItsMessageAndTheTimersGoOn)
{
    create();
    failing([](int tick) { return tick == 2; });
    const int framesBefore = window.frames;
    time.advance(1000);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].text, "ファイルが壊れています");
    EXPECT_EQ(reports()[0].caption, "Crumblet");
    EXPECT_EQ(reports()[0].icon, BoxIcon::Error);
    EXPECT_EQ(ticks, 10);                         // the failing timer itself ticks on
    EXPECT_EQ(window.frames - framesBefore, 10); // and so does the frame
}

TEST_F(ErrorReportTest, TheReportsLoopRunsTheTimersButARepeatingFailureOpensNoSecondBox)
{
    create();
    int ticksWhileOpen = 0;
    dialogs.whileOpen = [&] {
        const int before = ticks;
        time.advance(2000);
        ticksWhileOpen = ticks - before;
    };
    failing([](int) { return true; });
    time.advance(100);
    EXPECT_EQ(ticksWhileOpen, 20);
    EXPECT_EQ(reports().size(), 1u);
    time.advance(100); // the box is closed: the next failure is shown again
    EXPECT_EQ(reports().size(), 2u);
}

TEST_F(ErrorReportTest, AFailingInputHandlerIsReportedAndSomethingThatIsNoExceptionToo)
{
    create();
    game.handle([] { throw std::out_of_range("範囲外です"); });
    game.handle([] { throw 42; });
    game.handle([this] { state.walkStep = 10; });
    ASSERT_EQ(reports().size(), 2u);
    EXPECT_EQ(reports()[0].text, "範囲外です");
    EXPECT_EQ(reports()[1].text, "不明なエラーが発生しました。");
    EXPECT_EQ(state.walkStep, 10);
}

TEST_F(ErrorReportTest, AReportThatCannotBeShownLeavesTheGameRunning)
{
    create();
    dialogs.whileOpen = [] { throw std::runtime_error("no screen"); };
    failing([](int tick) { return tick == 1; });
    EXPECT_NO_THROW(time.advance(300));
    EXPECT_EQ(ticks, 3);
}

} // namespace
} // namespace crumblet::test

// The timers' behaviour that every handler relies on, under the virtual clock.
#include "simulated_time.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace crumblet {
namespace {

struct SchedulerTest : ::testing::Test {
    SimulatedTime time;
    Scheduler& scheduler = time.scheduler();
    std::vector<std::int64_t> ticks; // when the timer under test fired

    Timer& timer(int interval, bool enabled)
    {
        Timer& t = scheduler.add("t", interval, enabled);
        t.setHandler([this] { ticks.push_back(time.now()); });
        return t;
    }
};

TEST_F(SchedulerTest, RunningTimerTicksEveryIntervalFromCreation)
{
    timer(100, true);
    time.advance(350);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 200, 300}));
}

TEST_F(SchedulerTest, StartingARunningTimerKeepsItsPeriod)
{
    Timer& t = timer(100, true);
    time.advance(70);
    t.start();
    time.advance(60);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{100}));
}

TEST_F(SchedulerTest, StartingAStoppedTimerBeginsAFullPeriod)
{
    Timer& t = timer(100, false);
    time.advance(250);
    EXPECT_TRUE(ticks.empty());
    t.start();
    time.advance(99);
    EXPECT_TRUE(ticks.empty());
    time.advance(1);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{350}));
}

TEST_F(SchedulerTest, StopAndStartRestartsThePeriod)
{
    Timer& t = timer(100, true);
    time.advance(60);
    t.stop();
    t.start();
    time.advance(150);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{160}));
}

TEST_F(SchedulerTest, ANewIntervalRestartsThePeriodAtOnceTheSameIntervalDoesNot)
{
    Timer& t = timer(100, true);
    time.advance(50);
    t.setInterval(100);
    time.advance(50);
    t.setInterval(700);
    time.advance(1400);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 800, 1500}));
}

TEST_F(SchedulerTest, AHandlerThatStopsItsOwnTimerFiresOnce)
{
    Timer& t = scheduler.add("once", 100, true);
    int fired = 0;
    t.setHandler([&] {
        ++fired;
        t.stop();
    });
    time.advance(1000);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(t.enabled());
}

TEST_F(SchedulerTest, TimersDueTogetherFireInCreationOrder)
{
    std::vector<char> order;
    scheduler.add("a", 100, true).setHandler([&] { order.push_back('a'); });
    scheduler.add("b", 50, true).setHandler([&] { order.push_back('b'); });
    time.advance(100);
    EXPECT_EQ(order, (std::vector<char>{'b', 'a', 'b'}));
}

// A handler that holds a modal box open for 350 ms: everything keeps ticking inside it, the
// waiting timer included, and no burst of stale ticks follows once it returns.
TEST_F(SchedulerTest, TimersKeepTickingInsideAHandlerThatWaitsWithoutPilingUp)
{
    Timer& frame = scheduler.add("frame", 100, true);
    Timer& logic = scheduler.add("logic", 1, true);
    int logicTicks = 0;
    int depth = 0;
    std::vector<std::pair<std::int64_t, int>> frames; // time and nesting depth
    logic.setHandler([&] { ++logicTicks; });
    frame.setHandler([&] {
        frames.emplace_back(time.now(), depth);
        if (frames.size() == 1) {
            ++depth;
            time.advance(350); // the box is open
            --depth;
        }
    });
    time.advance(600);
    const std::vector<std::pair<std::int64_t, int>> expected{{100, 0}, {200, 1}, {300, 1}, {400, 1}, {500, 0}, {600, 0}};
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(logicTicks, 600);
}

// A box held open for 2 s inside a 1 ms advance: the clock stays where the box left it, and the
// next frame comes one interval after the last one inside the box.
TEST_F(SchedulerTest, TheVirtualClockNeverRunsBackwardsAfterABoxInsideAnAdvance)
{
    Timer& frame = scheduler.add("frame", 100, true);
    Timer& logic = scheduler.add("logic", 1, true);
    std::vector<std::int64_t> frames;
    bool opened = false;
    frame.setHandler([&] { frames.push_back(time.now()); });
    logic.setHandler([&] {
        if (!opened) {
            opened = true;
            time.advance(2000);
        }
    });
    time.advance(1);
    EXPECT_EQ(time.now(), 2001);
    EXPECT_EQ(frames.size(), 20u);
    EXPECT_EQ(frames.back(), 2000);
    time.advance(98);
    EXPECT_EQ(frames.size(), 20u);
    time.advance(1);
    EXPECT_EQ(frames.back(), 2100);
}

// A 1 ms timer whose handler changes a counter until it reaches `settlesAt`: the digest is what it
// reads and writes, the counter and its end, so every run after that changes nothing and the timer
// settles.
struct SettlingTimers {
    SimulatedTime time;
    Scheduler& scheduler = time.scheduler();
    int state = 0;
    int settlesAt = 0;
    std::vector<std::int64_t> runs;
    std::vector<std::pair<char, std::int64_t>> others;

    Timer& settling()
    {
        Timer& t = scheduler.add("settling", 1, true);
        t.setHandler([this] {
            runs.push_back(time.now());
            if (state < settlesAt)
                ++state;
        });
        t.skipWhileSettled([this] { return static_cast<std::uint64_t>(state) << 32 | static_cast<std::uint32_t>(settlesAt); });
        return t;
    }
    Timer& other(char name, int interval, std::function<void()> then = {})
    {
        Timer& t = scheduler.add(std::string(1, name), interval, true);
        t.setHandler([this, name, then = std::move(then)] {
            others.emplace_back(name, time.now());
            if (then)
                then();
        });
        return t;
    }
};

struct SettlingTest : ::testing::Test, SettlingTimers {};

// Ticks due together fire in creation order: a settled timer created after the one that unsettles
// it still has its tick at that time to come; one created before has had it.
TEST(Settling, ASettledTimerRunsAgainAtTheTickTheEveryTickScheduleWouldRunItAt)
{
    struct Case {
        bool createdBeforeTheOther;
        std::vector<std::int64_t> runs;
    };
    for (const Case& c : {Case{false, {1, 100, 101, 200, 201, 300, 301}}, Case{true, {1, 101, 102, 201, 202, 301, 302}}}) {
        SettlingTimers t;
        const auto moveTheEnd = [&t] { ++t.settlesAt; };
        if (c.createdBeforeTheOther) {
            t.settling();
            t.other('a', 100, moveTheEnd);
        } else {
            t.other('a', 100, moveTheEnd);
            t.settling();
        }
        t.time.advance(350);
        EXPECT_EQ(t.runs, c.runs) << "settling timer created " << (c.createdBeforeTheOther ? "before" : "after");
    }
}

TEST_F(SettlingTest, ARunThatChangedSomethingIsFollowedByTheNextTick)
{
    settlesAt = 3;
    settling();
    time.advance(50);
    EXPECT_EQ(runs, (std::vector<std::int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(state, 3);
}

// Nothing is due while the only timer is settled, yet its due time moves on as if it ran; an
// outside event (an input) that changes what it reads brings its next tick back, the one after the
// event. One that changes nothing of it leaves it asleep.
TEST_F(SettlingTest, AnOutsideEventWakesASettledTimerAtItsNextTickWhenItsDigestMoved)
{
    Timer& t = settling();
    time.advance(37);
    EXPECT_TRUE(t.settled());
    EXPECT_EQ(scheduler.nextDue(), std::nullopt);
    EXPECT_EQ(t.due(), 38);
    scheduler.stateMayHaveChanged();
    EXPECT_EQ(scheduler.nextDue(), std::nullopt);
    settlesAt = 1;
    scheduler.stateMayHaveChanged();
    EXPECT_EQ(scheduler.nextDue(), 38);
    time.advance(5);
    EXPECT_EQ(runs, (std::vector<std::int64_t>{1, 38, 39}));
    EXPECT_EQ(state, 1);
}

// Another timer's run that changes nothing the settled one reads does not wake it.
TEST_F(SettlingTest, AnotherTimersRunWakesTheSettledTimerOnlyWhenItsDigestMoved)
{
    other('a', 10);
    other('b', 25, [this] {
        if (time.now() == 75)
            ++settlesAt;
    });
    settling();
    time.advance(100);
    EXPECT_EQ(runs, (std::vector<std::int64_t>{1, 75, 76}));
    EXPECT_EQ(others.size(), 14u);
}

// A box opened by another timer's handler (the program says so before its loop runs): the settled
// timer ticks inside it as it would every millisecond until it settles again, and once more after
// the box where the answer changed what it reads.
TEST_F(SettlingTest, ABoxOpenedByAnotherHandlerRunsTheSettledTimerInsideAndAfterIt)
{
    other('a', 100, [this] {
        if (time.now() == 100) {
            settlesAt = 2;
            scheduler.stateMayHaveChanged(); // the box opens
            time.advance(20);
            settlesAt = 3; // its answer
            scheduler.stateMayHaveChanged();
        }
    });
    settling();
    time.advance(150);
    EXPECT_EQ(runs, (std::vector<std::int64_t>{1, 100, 101, 102, 121, 122}));
}

// A settling timer whose run writes what another settled one reads wakes that one too: here a
// slow one that passes on, at its next tick, what an outside event left for it.
TEST_F(SettlingTest, ASettlingTimersRunThatWritesWakesAnotherSettledOne)
{
    int pending = 0;
    settling();
    Timer& relay = scheduler.add("relay", 40, true);
    relay.setHandler([&] {
        if (pending > 0) {
            --pending;
            ++settlesAt;
        }
    });
    relay.skipWhileSettled([&] { return static_cast<std::uint64_t>(pending) << 32 | static_cast<std::uint32_t>(settlesAt); });
    time.advance(50);
    ASSERT_TRUE(relay.settled());
    pending = 1;
    scheduler.stateMayHaveChanged();
    time.advance(100);
    EXPECT_EQ(runs, (std::vector<std::int64_t>{1, 81, 82}));
    EXPECT_EQ(state, 1);
    EXPECT_TRUE(relay.settled());
}

// A settled timer whose digest is taken away (its game is gone) ticks again, and nothing asks the
// missing digest.
TEST_F(SettlingTest, ASettledTimerWithoutItsDigestTicksAgain)
{
    Timer& t = settling();
    time.advance(10);
    ASSERT_TRUE(t.settled());
    t.skipWhileSettled(nullptr);
    EXPECT_FALSE(t.settled());
    scheduler.stateMayHaveChanged();
    time.advance(3);
    EXPECT_EQ(runs, (std::vector<std::int64_t>{1, 11, 12, 13}));
}


// A pump asleep until the next due time must hear when it may have moved earlier, and only then.
TEST_F(SettlingTest, ThePumpHearsWhenTheNextDueTimeMayHaveMovedEarlier)
{
    int told = 0;
    scheduler.setEarlierDueListener([&] { ++told; });
    Timer& stopped = scheduler.add("stopped", 500, false);
    settling();
    time.advance(10);
    EXPECT_EQ(told, 0);
    scheduler.stateMayHaveChanged(); // nothing it reads changed
    EXPECT_EQ(told, 0);
    settlesAt = 1;
    scheduler.stateMayHaveChanged();
    EXPECT_EQ(told, 1);
    scheduler.stateMayHaveChanged(); // it was awake already
    EXPECT_EQ(told, 1);
    stopped.start();
    stopped.start(); // running already
    EXPECT_EQ(told, 2);
    stopped.setInterval(700);
    EXPECT_EQ(told, 3);
    stopped.stop();
    EXPECT_EQ(told, 3);
}

// Real timers are late now and then: a late tick comes once, and the period goes on from there.
TEST(SchedulerLateness, ALateTickFiresOnceAndTheNextComesAFullIntervalLater)
{
    VirtualClock clock;
    Scheduler scheduler(clock);
    Timer& t = scheduler.add("t", 100, true);
    std::vector<std::int64_t> ticks;
    t.setHandler([&] { ticks.push_back(clock.nowMs()); });
    clock.set(100);
    scheduler.runDue();
    clock.set(460); // the pump was held up for more than three periods
    scheduler.runDue();
    scheduler.runDue();
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 460}));
    EXPECT_EQ(t.due(), 560);
    EXPECT_EQ(scheduler.nextDue(), 560);
}

} // namespace
} // namespace crumblet

// Skipping settled ticks (of the logic tick and the contact check) changes nothing a player could
// see: the same seeded games, played with every tick run and with settled ticks skipped, agree in
// their whole state after every handler. An hour of game time here (a day in the equivalence-day target).
#include "schedule_equivalence.h"

#include "game_fixture.h"
#include "tick_watch.h"
#include "player.h"

#include <gtest/gtest.h>

#include <iostream>

namespace crumblet::test {
namespace {

#ifdef CRUMBLET_SHORT_SOAK
constexpr std::int64_t kGameMs = 15 * 60'000;
constexpr int kLevelsToClear = 3;
#else
constexpr std::int64_t kGameMs = 3'600'000;
constexpr int kLevelsToClear = 10;
#endif

void expectTheSame(const SoakOptions& o, std::int64_t atLeastMs)
{
    const EquivalenceReport r = compareSchedules(soakPlayer(o));
    std::cout << "seed " << o.seed << ", start level " << o.startLevel << ": " << r.handlers << " handlers over "
              << static_cast<double>(r.gameMs) / 60'000 << " min of game time compared\n";
    EXPECT_EQ(r.parting, "");
    EXPECT_GE(r.gameMs, atLeastMs);
}

class ScheduleEquivalence : public ::testing::TestWithParam<SoakOptions> {};

// The random player: walks, jumps, eats, uses items, shops, eats stones, holds boxes open.
TEST_P(ScheduleEquivalence, TheRandomPlayersGamesAgreeAfterEveryHandler)
{
    SoakOptions o = GetParam();
    o.gameMs = kGameMs / 2;
    expectTheSame(o, o.gameMs);
}

INSTANTIATE_TEST_SUITE_P(Players, ScheduleEquivalence,
                         ::testing::Values(SoakOptions{21, 0, 1, true}, SoakOptions{22, 0, 2500, true}));

// The net-aiming player clears level after level, from level 1 and from the highest start level.
TEST(ScheduleEquivalenceClimb, LevelClearsAgreeAfterEveryHandler)
{
    for (const int start : {1, 2500}) {
        const SoakOptions o{23, 24 * 3'600'000LL, start, true, start + kLevelsToClear};
        expectTheSame(o, 0);
    }
}

// The comparison itself: a game whose input forgets to wake the settled tick must part from the
// one that remembers, and the report must say where and in what.
TEST(ScheduleComparison, NamesWhereAnInputThatForgetsToWakeTheTickParts)
{
    for (const bool forgets : {false, true}) {
        const PlayGame play = [forgets](bool everyTick, const AfterEachHandler& see) {
            GameFixture f;
            if (everyTick)
                runEveryTick(f.game);
            const AfterEachRun watch(f.game, [&](const Timer& t) { see(f.game, t.name(), f.time.now()); });
            f.create();
            f.start("1");
            f.time.advance(460);
            // The bread stands at the player's corner; the tick finds the mouth shut and settles.
            f.game.handle([&] {
                f.state.breadX[1] = f.state.c.left;
                f.state.breadY[1] = f.state.c.top;
            });
            see(f.game, "input", f.time.now());
            f.time.advance(10);
            const auto openMouth = [&] { f.game.player.FormKeyDown(key::Numpad5); };
            if (forgets && !everyTick)
                openMouth();
            else
                f.game.handle(openMouth);
            see(f.game, "input", f.time.now());
            f.time.advance(300);
        };
        const EquivalenceReport r = compareSchedules(play);
        if (forgets) {
            EXPECT_EQ(r.parting, "after handler 19, Timer1 at 500 ms with every tick, Timer1 at 500 ms skipping: "
                                 "state.jumpSpeed: 24 / -6"); // the hop of the level clear that the other missed
        } else {
            EXPECT_EQ(r.parting, "");
        }
    }
}

} // namespace
} // namespace crumblet::test

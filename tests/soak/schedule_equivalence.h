#pragma once

#include "soak.h"

#include <cstdint>
#include <functional>
#include <string>

namespace crumblet::test {

// One whole game, played the same way every time it is called: once with the logic tick run at
// every tick, once with settled ticks skipped. It tells `see` after every handler.
using PlayGame = std::function<void(bool everyTick, const AfterEachHandler& see)>;

struct EquivalenceReport {
    std::int64_t handlers = 0; // handlers compared
    std::int64_t gameMs = 0;
    // Empty when the two games agree after every handler; else the first handler after which
    // they part, its time and the first field that differs.
    std::string parting;
};

// Plays the game both ways and compares the whole state after every handler other than those of
// the timers that skip settled ticks (the logic tick, the contact check), which run less often
// when they skip; a tick missed or run wrongly shows by the next handler at the latest.
EquivalenceReport compareSchedules(const PlayGame& play);

// The soak's player (random, or the net-aiming climber with untilLevel) as a game to compare.
PlayGame soakPlayer(SoakOptions options);

} // namespace crumblet::test

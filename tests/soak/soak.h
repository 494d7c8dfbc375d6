#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace crumblet {
class Game;
}

namespace crumblet::test {

// Told after every handler, a tick's or an input's, with the handler's name ("input" for the
// player's); answering false ends the run.
using AfterEachHandler = std::function<bool(const Game& game, const std::string& handler, std::int64_t timeMs)>;

// A long game on the virtual clock: the real handlers driven by a seeded stream of a player's input
// (pad, keys, wheel, item pictures, the shop, boxes closed with and without OK, now and then a long
// wait), with the game's invariants checked after every event.
struct SoakOptions {
    std::uint32_t seed = 1;
    std::int64_t gameMs = 3'600'000;
    int startLevel = 1;
    bool demonstration = true; // five of every item to use from the start
    // When set, a player who sees every bread and aims the net at the most of them clears levels
    // until this one, instead of the random player; gameMs still bounds the run.
    int untilLevel = 0;
    // Runs every timer at every tick, settled or not (to compare the two schedules).
    bool everyTick = false;
    AfterEachHandler afterEach = {};
};

struct SoakReport {
    std::int64_t gameMs = 0;
    std::int64_t events = 0;
    std::int64_t checks = 0;
    int levelsCleared = 0;
    int finalLevel = 0;
    std::size_t breadTables = 0; // the bread tables' size at the end
    std::vector<std::string> failures; // the first few
};

SoakReport soak(const SoakOptions& options);

} // namespace crumblet::test

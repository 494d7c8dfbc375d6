#pragma once

#include "input.h"
#include "pictures.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace crumblet::test {

// A game played by a seeded random player on a virtual clock, recorded as the program records one:
// the pad, the keys, the wheel, the item pictures, the shop, the cursor and the window moving,
// boxes held open and closed with or without OK, the platform's timer now and then late and
// inputs coming while a tick waits.
struct RecordedPlayOptions {
    std::uint32_t seed = 1;
    std::int64_t gameMs = 60'000;
    int startLevel = 1;
    bool demonstration = true; // five of every item to use from the start
    // Between the random player's moves, a player who sees every bread keeps a net out (bought in
    // the shop when none is left) and holds it where it eats the most: levels are cleared.
    bool aimNet = false;
    // The pictures the game is made with: the test pictures when none are given.
    std::optional<Pictures> pictures;
    // When given, these inputs at these times since the start instead of the random player.
    std::vector<std::pair<std::int64_t, Input>> script;
};

struct RecordedPlay {
    std::int64_t gameMs = 0;
    int level = 0;
    int inputs = 0;
    int boxes = 0;
    int lateTicks = 0;
};

RecordedPlay playRecorded(const std::string& path, const RecordedPlayOptions& options);

} // namespace crumblet::test

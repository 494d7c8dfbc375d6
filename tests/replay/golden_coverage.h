#pragma once

#include "pictures.h"

#include <array>
#include <string>

namespace crumblet::test {

// What the golden recordings must go through, each seen in a replay by what the game does.
enum class Covered {
    breadsEaten,
    levelClearBox,
    clearBonusCoins,
    stoneStun,
    netCatching,
    slowMode,
    rivalDrainsStandingPlayer,
    shopPaidWithCoins,
    shopPaidWithDiamonds,
    refusalBox,
    boxHeldOpenWhileTimersRun,
    count
};

inline constexpr std::array<const char*, static_cast<std::size_t>(Covered::count)> kCoveredNames = {
    "breads eaten",
    "a level cleared with its box",
    "a clear paying bonus coins",
    "a stone eaten, its stun and the stun's end",
    "the net catching a bread",
    "slow mode",
    "the rival draining a standing player",
    "the shop paid with a coin",
    "the shop paid with a diamond",
    "a refusal box",
    "a box held open while the timers run",
};

// How often each was seen while the recording replayed to its end.
struct Coverage {
    std::array<int, static_cast<std::size_t>(Covered::count)> seen{};
    std::string divergence;
    bool reachedEnd = false;
};

Coverage replayCoverage(const std::string& path, const Pictures& pictures);

} // namespace crumblet::test

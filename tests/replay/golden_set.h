#pragma once

#include "recorded_play.h"

#include <cstdint>

namespace crumblet::test {

// The golden recordings: short games that together go through every subsystem of the rules, each
// made by the recorded player from its seed (target golden-recording) and verified in every run.
struct GoldenRecording {
    const char* file; // in tests/replay
    std::uint32_t seed;
    std::int64_t gameMs;
    int startLevel;
    bool aimNet;

    RecordedPlayOptions options() const
    {
        RecordedPlayOptions o;
        o.seed = seed;
        o.gameMs = gameMs;
        o.startLevel = startLevel;
        o.aimNet = aimNet;
        return o;
    }
};

inline constexpr GoldenRecording kGoldenSet[] = {
    // The walk, the pad and the items' refusals at level 1, where nothing is caught.
    {"golden.rec", 2026, 240'000, 1, false},
    // Catching from level 26: the net, stones, the rival's drain, clears with bonus coins.
    {"golden_clear.rec", 2029, 90'000, 26, true},
};

} // namespace crumblet::test

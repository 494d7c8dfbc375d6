#pragma once

#include "pictures.h"

#include <string>

namespace crumblet::test {

// A recording replayed with every tick of every timer run, none skipped while settled.
struct EveryTickReplay {
    std::string divergence; // where the game parts from the recording, or empty
    int digests = 0;        // digests compared, all equal
    bool reachedEnd = false;
};

EveryTickReplay replayWithEveryTick(const std::string& path, const Pictures& pictures);

} // namespace crumblet::test

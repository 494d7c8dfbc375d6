#pragma once

#include "random.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace crumblet::test {

// Gives the numbers the test lists, in order, and records every draw's range. When the list runs
// out it falls back to a fixed generator, so long runs stay deterministic.
class ScriptedRandom final : public RandomSource {
public:
    std::deque<int> next;
    std::vector<int> ranges; // n of every draw, in order
    bool recordRanges = true; // off for long runs, whose draws would fill the memory
    int reseeds = 0;

    int random(int n) override
    {
        if (recordRanges)
            ranges.push_back(n);
        if (next.empty())
            return fallback_.random(n);
        const int v = next.front();
        next.pop_front();
        if (v < 0 || v >= n)
            throw std::logic_error("scripted " + std::to_string(v) + " outside Random(" + std::to_string(n) + ")");
        return v;
    }
    void reseed() override { ++reseeds; }

private:
    LcgRandom fallback_{[] { return 12345u; }};
};

} // namespace crumblet::test

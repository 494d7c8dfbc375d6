#include "net_aim.h"

#include <algorithm>

namespace crumblet::test {

namespace {

constexpr int kStrip = 10;   // the net eats in its right 11 columns
constexpr int kWobble = 5;   // a bread's height moves at most this far a frame
constexpr int kLeaves = -21; // left of this a bread re-enters at an unknown speed

} // namespace

void NetAim::add(int x, int yLow, int yHigh)
{
    // The places that eat this bread: the strip over x, the net's rows over the bread's whole range.
    const int r0 = std::max(x, reach_.minRight) - reach_.minRight;
    const int r1 = std::min(x + kStrip, reach_.maxRight) - reach_.minRight;
    const int t0 = std::max(yHigh - height_, reach_.minTop) - reach_.minTop;
    const int t1 = std::min(yLow, reach_.maxTop) - reach_.minTop;
    if (r0 > r1 || t0 > t1)
        return;
    const int w = columns_ + 1;
    sums_[static_cast<std::size_t>(t0 * w + r0)] += 1;
    sums_[static_cast<std::size_t>(t0 * w + r1 + 1)] -= 1;
    sums_[static_cast<std::size_t>((t1 + 1) * w + r0)] -= 1;
    sums_[static_cast<std::size_t>((t1 + 1) * w + r1 + 1)] += 1;
}

NetPlace NetAim::best(const GameState& s, Frames frames, std::int64_t placed, std::int64_t moved)
{
    // How many frames are drawn after now by each moment the net looks: when it is placed, and after
    // every frame until it moves.
    std::vector<int> looks;
    const auto drawnBy = [&](std::int64_t t) {
        return t < frames.next ? 0 : static_cast<int>((t - frames.next) / frames.interval) + 1;
    };
    looks.push_back(drawnBy(placed));
    for (int m = looks.front() + 1; drawnBy(moved) >= m; ++m)
        looks.push_back(m);

    height_ = s.bigami.height; // it eats in its rows 0 to height inclusive
    columns_ = reach_.maxRight - reach_.minRight + 1;
    rows_ = reach_.maxTop - reach_.minTop + 1;
    sums_.assign(static_cast<std::size_t>((columns_ + 1) * (rows_ + 1)), 0);
    for (int i = 1; i <= s.level; ++i) {
        const auto b = static_cast<std::size_t>(i);
        if (s.breadLive[b] != 1)
            continue;
        int x = s.breadX[b];
        int drawn = 0;
        for (int m : looks) {
            for (; drawn < m && x >= kLeaves; ++drawn)
                x -= s.breadSpeed[b];
            if (drawn < m)
                break; // it re-entered from the right at a speed not known yet
            add(x, s.breadY[b] - kWobble * m, s.breadY[b] + kWobble * m);
        }
    }

    NetPlace best{reach_.minRight, reach_.minTop, -1};
    const int w = columns_ + 1;
    for (int t = 0; t < rows_; ++t)
        for (int r = 0; r < columns_; ++r) {
            const auto at = static_cast<std::size_t>(t * w + r);
            if (r > 0)
                sums_[at] += sums_[at - 1];
            if (t > 0)
                sums_[at] += sums_[at - static_cast<std::size_t>(w)];
            if (r > 0 && t > 0)
                sums_[at] -= sums_[at - static_cast<std::size_t>(w) - 1];
            if (sums_[at] > best.breads)
                best = {r + reach_.minRight, t + reach_.minTop, sums_[at]};
        }
    return best;
}

} // namespace crumblet::test

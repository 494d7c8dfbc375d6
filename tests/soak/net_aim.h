#pragma once

#include "game_state.h"
#include "geometry.h"

#include <cstdint>
#include <vector>

namespace crumblet::test {

// Where a player who sees every bread would hold the net: the place whose catching strip the most
// breads will surely cross while the net stands there.
struct NetPlace {
    int right = 0; // the net's right edge, in the main window's client area
    int top = 0;
    int breads = 0; // how many it will surely eat
};

// Where the cursor holds the net at a place, with the main window at `window` on the screen:
// the net's right edge stands 2 px left of the cursor, its top 25 px above it.
inline Point netCursor(const NetPlace& place, Point window)
{
    return {place.right + window.x + 2, place.top + window.y + 25};
}

// The frames to come, as the frame timer will draw them.
struct Frames {
    std::int64_t next = 0; // when the next one is drawn
    int interval = 100;
};

// The places worth holding the net at: over the breads' heights, and about as far right as a cursor
// on a 1,024-pixel screen takes it with the window at x 293.
struct NetReach {
    int minRight = -40;
    int maxRight = 729;
    int minTop = -64;
    int maxTop = 272;
};

class NetAim {
public:
    explicit NetAim(NetReach reach = {}) : reach_(reach) {}

    // The breads stand where they are now, every frame before `frames.next` drawn. The net will
    // stand at its new place from `placed` on, until it moves again at `moved`.
    NetPlace best(const GameState& s, Frames frames, std::int64_t placed, std::int64_t moved);

private:
    void add(int x, int yLow, int yHigh);

    NetReach reach_;
    int height_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<int> sums_; // a 2-D difference table over (right, top), then its running sums
};

} // namespace crumblet::test

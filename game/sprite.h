#pragma once

#include "picture.h"

namespace crumblet {

// A picture holder of the main window: where a sprite stands, its size and what it shows.
struct Sprite {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    const Picture* picture = nullptr;
};

// The wrap at the window's edges shared by the player and the rival: a sprite wholly beyond the
// left edge comes back at the right edge W, then one whose left is beyond W goes to 0. A left of
// exactly W, or a right edge of exactly 0, stays.
inline void wrapAtEdges(Sprite& sprite, int W)
{
    if (sprite.left + sprite.width < 0)
        sprite.left = W - sprite.width;
    if (sprite.left > W)
        sprite.left = 0;
}

} // namespace crumblet

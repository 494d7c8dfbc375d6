#pragma once

#include "game.h"
#include "picture.h"

#include <string>

namespace crumblet::reference {

// The masked draw built the slow, literal way: a fresh colour mask per call made from a one-bit
// bitmap (1 where the source is black), then D = D AND mask and D = D OR source. No shortcut is
// shared with the game's own drawing, so the two can be held against each other.
void drawMasked(Surface& dest, int x, int y, int width, int height, const Surface& source, int sx, int sy);

// The frame the game should have composed from its state as it stands now (after its frame tick
// moved the breads): a white buffer, the background, every live bread through a fresh scratch,
// rival, player, the net while it is out, the fence.
Surface composeFrame(const Game& game);

// Empty when the two surfaces are equal; otherwise how many pixels differ and where the first is.
std::string differences(const Surface& expected, const Surface& actual);

} // namespace crumblet::reference

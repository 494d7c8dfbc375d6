#pragma once

#include "game_state.h"
#include "pictures.h"
#include "random.h"

namespace crumblet {

// Moves every live bread one frame along its flight, in increasing bread number: re-entry from the
// right edge W once it has left at the left, the vertical wobble, then the leftward travel. The
// first live bread hides the player's holder for good.
void flyBreads(GameState& state, RandomSource& random, const Pictures& pictures, int W);

// The picture drawn above a bread that carries this item code, or null when the code is no item.
const Picture* itemPicture(const Pictures& pictures, int code);

} // namespace crumblet

#pragma once

#include "bread_scratch.h"
#include "game_state.h"
#include "picture.h"

namespace crumblet {

// Composes the main window's picture from the state as it stands: the background (white wherever
// it does not reach), every live bread with its item above it, the rival, the player, the net while
// it is out, and the fence over them all. Reads the state only; the scratch is a cache of what the
// bread's scratch surface would hold.
void composeFrame(const GameState& state, const Surface* background, BreadScratch& scratch, Surface& backBuffer);

} // namespace crumblet

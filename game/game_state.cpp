/*
 * Grows the per-bread tables together and never shrinks them.
 */
#include "game_state.h"

namespace crumblet {

void GameState::makeRoomForBreads(int breads)
{
    // Breads count from 1, so 10000 of them need 10001 entries.
    const auto needed = static_cast<std::size_t>(breads) + 1;
    if (needed <= breadLive.size())
        return;
    for (auto* table : {&breadX, &breadY, &breadDY, &breadSpeed, &breadLive, &breadItem})
        table->resize(needed);
    breadItemPicture.resize(needed);
}

} // namespace crumblet

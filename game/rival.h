#pragma once

#include "game_state.h"
#include "pictures.h"
#include "ports.h"
#include "random.h"
#include "status_window_state.h"

namespace crumblet {

// Whether the player touches the rival, as the contact check sees it.
bool touchesRival(const GameState& s);

// The rival: a red face that drifts right along the fence, wraps at the edges and, from level 10
// on, drains the stamina of a standing player whose top-left corner touches it.
class Rival {
public:
    Rival(GameState& state, StatusWindowState& status, RandomSource& random, const Pictures& pictures,
          const Ports& ports);
    Rival(const Rival&) = delete;
    Rival& operator=(const Rival&) = delete;

    void rctrTimer();  // one step
    void Timer7Timer(); // contact

private:
    GameState& state_;
    StatusWindowState& status_;
    RandomSource& random_;
    const Pictures& pictures_;
    const Ports& ports_;
};

} // namespace crumblet

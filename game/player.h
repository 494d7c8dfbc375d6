#pragma once

#include "game_state.h"
#include "status_window_state.h"
#include "timers.h"

namespace crumblet {

// The player: gravity, and everything the pad, the keys and the wheel do to it.
class Player {
public:
    Player(GameState& state, StatusWindowState& status, Timers& timers);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void Timer1Timer();

private:
    GameState& state_;
    StatusWindowState& status_;
    Timers& timers_;
};

} // namespace crumblet

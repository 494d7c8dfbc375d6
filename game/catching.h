#pragma once

#include "game_state.h"
#include "levels.h"
#include "status_window_state.h"
#include "timers.h"

namespace crumblet {

// Catching breads: the logic tick's catch test, which clears the level once every bread is eaten,
// and the stun a stone brings with its end.
class Catching {
public:
    Catching(GameState& state, StatusWindowState& status, Timers& timers, Levels& levels);
    Catching(const Catching&) = delete;
    Catching& operator=(const Catching&) = delete;

    // The logic tick's second half: every live bread whose top-left corner is in the open mouth or
    // in the net's catching strip is eaten, then the level is cleared once all are.
    void Timer4Timer();
    // The end of the stun.
    void stoptTimer();

private:
    void eat(int i);

    GameState& state_;
    StatusWindowState& status_;
    Timers& timers_;
    Levels& levels_;
};

} // namespace crumblet

#pragma once

#include "dialogs.h"
#include "game_state.h"
#include "pictures.h"
#include "ports.h"
#include "random.h"
#include "status_window_state.h"
#include "timers.h"

#include <string>

namespace crumblet {

// Catching breads and running the levels: the logic tick's catch test and level clear, the stun a
// stone brings and its end, and the level clock.
class Catching {
public:
    Catching(GameState& state, StatusWindowState& status, Timers& timers, RandomSource& random, Dialogs& dialogs,
             const Pictures& pictures, const Ports& ports);
    Catching(const Catching&) = delete;
    Catching& operator=(const Catching&) = delete;

    // The logic tick's second half: every live bread whose top-left corner is in the open mouth or
    // in the net's catching strip is eaten, then the level is cleared once all are.
    void Timer4Timer();
    // The end of the stun.
    void stoptTimer();
    // The level clock.
    void Timer5Timer();

    // The texts of the level-clear box for a cleared level.
    static std::string clearCaption(int level);
    static std::string clearText(int level);

private:
    void eat(int i);
    void clearLevel();
    void placeNewFlight();

    GameState& state_;
    StatusWindowState& status_;
    Timers& timers_;
    RandomSource& random_;
    Dialogs& dialogs_;
    const Pictures& pictures_;
    const Ports& ports_;
};

// The bonus coins for clearing a level: level / 50 rounded, halves to even.
int levelBonus(int level);

} // namespace crumblet

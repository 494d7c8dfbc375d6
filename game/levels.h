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

// The levels: the values a game is created with, the first flight once the start level is taken,
// the level clock, and the clear that pays its bonus and sends the next, larger flight.
class Levels {
public:
    Levels(GameState& state, StatusWindowState& status, Timers& timers, RandomSource& random, Dialogs& dialogs,
           const Pictures& pictures, const Ports& ports);
    Levels(const Levels&) = delete;
    Levels& operator=(const Levels&) = delete;

    // The creation values: the clock and the charge at 0, the generator seeded, level 1.
    void FormCreate();
    // The start level taken: the first flight placed at the left edge, the clocks started, the player
    // put on the fence.
    void placeFirstFlight(int startLevel);
    // Every bread eaten: the box with any bonus, then the next level's flight and the hop.
    void clear();
    // The level clock.
    void Timer5Timer();

    // The texts of the level-clear box for a cleared level.
    static Text clearCaption(int level);
    static Text clearText(int level);

private:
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

#pragma once

#include "game_state.h"
#include "input.h"
#include "pictures.h"
#include "status_window_state.h"
#include "timers.h"

namespace crumblet {

// While the player stands, jumpSpeed runs on into the negative; it stops here, far from overflow.
// No fall the game can produce comes near it (a full jump lands at about -58), and standing, any
// value at or below 0 behaves alike.
constexpr int kLowestJumpSpeed = -1'000'000;

// The player: gravity, walking, the mouth, charging and releasing jumps, and the pad, keys and
// wheel that drive them. The pad buttons' handlers keep their designed names: the eat button
// SpeedButton5 runs SpeedButton4MouseDown/Up, and the down button SpeedButton4 runs SpeedButton4Click.
class Player {
public:
    Player(GameState& state, StatusWindowState& status, Timers& timers, const Pictures& pictures);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Walk left and right.
    void SpeedButton1MouseDown();
    void SpeedButton1MouseUp();
    void SpeedButton3MouseDown();
    void SpeedButton3MouseUp();
    // The mouth.
    void SpeedButton4MouseDown();
    void SpeedButton4MouseUp();
    // Down: a rising player stops where it is.
    void SpeedButton4Click();
    // Charge and release a jump.
    void SpeedButton2MouseDown();
    void SpeedButton2MouseUp();

    void lrctlTimer(); // walk step
    void Timer3Timer(); // charge step
    void Timer1Timer(); // gravity

    // Keys by virtual-key code; every key is ignored while the pad is disabled (a stun).
    void FormKeyDown(int virtualKey);
    void FormKeyUp(int virtualKey);
    // One wheel notch toward the user, or away from the user.
    void FormMouseWheelDown();
    void FormMouseWheelUp();

private:
    bool onFence() const { return state_.c.top == state_.ground(); }

    GameState& state_;
    StatusWindowState& status_;
    Timers& timers_;
    const Pictures& pictures_;
};

} // namespace crumblet

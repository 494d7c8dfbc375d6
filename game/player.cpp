#include "player.h"

namespace crumblet {

Player::Player(GameState& state, StatusWindowState& status, Timers& timers)
    : state_(state), status_(status), timers_(timers)
{
}

void Player::Timer1Timer()
{
    // Gravity: a fall ends exactly on the fence.
    GameState& s = state_;
    if (s.c.top - s.jumpSpeed < s.ground())
        s.c.top -= s.jumpSpeed;
    else
        s.c.top = s.ground();
    --s.jumpSpeed;
}

} // namespace crumblet

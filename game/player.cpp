/*
 * Turns pad, keypad and wheel input into the player's movement. Presses mostly set state and start
 * timers, whose ticks do the work: lrctlTimer walks, Timer3Timer builds the jump charge on the
 * fence, and Timer1Timer applies jumpSpeed. Releasing the jump button turns the charge into speed,
 * paid for in stamina.
 */
#include "player.h"

#include "rounding.h"

namespace crumblet {

Player::Player(GameState& state, StatusWindowState& status, Timers& timers, const Pictures& pictures)
    : state_(state), status_(status), timers_(timers), pictures_(pictures)
{
}

void Player::SpeedButton1MouseDown()
{
    timers_.lrctl.start();
    state_.walkStep = -10;
    state_.c.picture = &pictures_.p3;
}

void Player::SpeedButton1MouseUp()
{
    timers_.lrctl.stop();
    state_.c.picture = &pictures_.p1;
}

void Player::SpeedButton3MouseDown()
{
    timers_.lrctl.start();
    state_.walkStep = 10;
}

void Player::SpeedButton3MouseUp()
{
    timers_.lrctl.stop();
}

void Player::SpeedButton4MouseDown()
{
    state_.mouthOpen = 1;
    state_.c.picture = &pictures_.p2;
}

void Player::SpeedButton4MouseUp()
{
    state_.mouthOpen = 0;
    state_.c.picture = &pictures_.p1;
}

void Player::SpeedButton4Click()
{
    // Cuts only a rise; a fall keeps its speed.
    if (state_.jumpSpeed > 0)
        state_.jumpSpeed = 0;
}

void Player::SpeedButton2MouseDown()
{
    state_.jumpCharge = 0;
    timers_.Timer3.start();
}

void Player::SpeedButton2MouseUp()
{
    GameState& s = state_;
    s.cgp.setPosition(0);
    // In the air the release only empties the gauge: the charge waits for the landing.
    if (!onFence())
        return;
    timers_.Timer3.stop();
    // A full charge, left at 26 by Timer3Timer, counts as 28.
    if (s.jumpCharge > 25)
        s.jumpCharge = 28;
    const int stamina = status_.tai.position();
    // Scales the charge by stamina, widened to 64 bits before multiplying. Stamina 100 with 28
    // gives speed 112 and costs 112 / 14 = 8; stamina 50 with 10 gives 20 and costs 1.
    s.jumpCharge = static_cast<std::int32_t>(roundedQuotient(std::int64_t{stamina} * s.jumpCharge, 25));
    s.jumpSpeed = s.jumpCharge;
    status_.tai.setPosition(stamina - static_cast<int>(roundedQuotient(s.jumpCharge, 14)));
    s.jumpCharge = 0;
    --s.c.top; // off the fence, so that the gravity step lets the jump begin
}

void Player::lrctlTimer()
{
    state_.c.left += state_.walkStep;
}

void Player::Timer3Timer()
{
    GameState& s = state_;
    if (!onFence())
        return;
    s.jumpCharge += 2;
    s.cgp.setPosition(s.jumpCharge);
    // From 0 the charge climbs by 2 and reaches 26 on the 13th tick, which stops the timer.
    if (s.jumpCharge >= 25) {
        timers_.Timer3.stop();
        s.jumpCharge = 26;
    }
}

void Player::Timer1Timer()
{
    // A fall ends exactly on the fence.
    GameState& s = state_;
    // A smaller top is higher, so positive speed lifts: from 100 at speed 3, well above the fence,
    // the top goes to 97, 95, 94.
    if (s.c.top - s.jumpSpeed < s.ground())
        s.c.top -= s.jumpSpeed;
    else
        s.c.top = s.ground();
    if (s.jumpSpeed > kLowestJumpSpeed)
        --s.jumpSpeed;
}

void Player::FormKeyDown(int virtualKey)
{
    // The first button's enabled state gates every key, and FormKeyUp tests it too, so a release
    // while it is disabled does nothing.
    if (!state_.SpeedButtonEnabled[0].get())
        return;
    switch (virtualKey) {
    case key::Numpad4: SpeedButton1MouseDown(); break;
    case key::Numpad6: SpeedButton3MouseDown(); break;
    // Calling SpeedButton2MouseDown here would zero the charge on each repeated key-down.
    case key::Numpad8: timers_.Timer3.start(); break; // the key goes on from the charge it finds
    case key::Numpad2: SpeedButton4Click(); break;
    case key::Numpad5: SpeedButton4MouseDown(); break;
    default: break;
    }
}

void Player::FormKeyUp(int virtualKey)
{
    if (!state_.SpeedButtonEnabled[0].get())
        return;
    switch (virtualKey) {
    case key::Numpad4: SpeedButton1MouseUp(); break;
    case key::Numpad6: SpeedButton3MouseUp(); break;
    case key::Numpad8: SpeedButton2MouseUp(); break;
    case key::Numpad2: SpeedButton4Click(); break;
    case key::Numpad5: SpeedButton4MouseUp(); break;
    default: break;
    }
}

void Player::FormMouseWheelDown()
{
    // The wheel moves the player at once, without lrctl or walkStep.
    state_.c.left -= 10;
}

void Player::FormMouseWheelUp()
{
    state_.c.left += 10;
}

} // namespace crumblet

#include "catching.h"

#include "item_codes.h"

namespace crumblet {

namespace {

// Every edge inclusive: a 32 x 32 sprite catches in 33 x 33 points.
bool within(int x, int y, int left, int top, int right, int bottom)
{
    return left <= x && x <= right && top <= y && y <= bottom;
}

} // namespace

Catching::Catching(GameState& state, StatusWindowState& status, Timers& timers, Levels& levels)
    : state_(state), status_(status), timers_(timers), levels_(levels)
{
}

void Catching::Timer4Timer()
{
    GameState& s = state_;
    const Sprite& c = s.c;
    const Sprite& net = s.bigami;
    const int netRight = net.left + net.width;
    // The tick runs every millisecond: with the mouth shut and the net away nothing can be caught,
    // so the breads need not be looked at.
    const bool canCatch = s.mouthOpen == 1 || s.netMode == 10;
    for (int i = 1; canCatch && i <= s.level; ++i) {
        if (s.breadLive[at(i)] == 0)
            continue;
        const int x = s.breadX[at(i)];
        const int y = s.breadY[at(i)];
        const bool mouth = s.mouthOpen == 1 && within(x, y, c.left, c.top, c.left + c.width, c.top + c.height);
        const bool inNet = s.netMode == 10 && within(x, y, netRight - 10, net.top, netRight, net.top + net.height);
        if (mouth || inNet)
            eat(i);
    }
    if (s.caughtCount >= s.level)
        levels_.clear();
}

void Catching::eat(int i)
{
    GameState& s = state_;
    s.breadLive[at(i)] = 0;
    status_.tai.setPosition(status_.tai.position() + 6);
    const int code = s.breadItem[at(i)];
    if (code == item::Stone) {
        // A stone eaten during a stun starts nothing new: the timer is already running.
        timers_.stopt.start();
        for (auto& enabled : s.SpeedButtonEnabled)
            enabled.set(false);
    } else if (code > 0 && code < static_cast<int>(s.inventory.size())) {
        ++s.inventory[at(code)]; // -1 and 0 carry nothing
    }
    ++s.caughtCount;
}

void Catching::stoptTimer()
{
    GameState& s = state_;
    for (auto& count : s.inventory)
        --count;
    for (auto& enabled : s.SpeedButtonEnabled)
        enabled.set(true);
    status_.tai.setPosition(status_.tai.position() - 10);
    timers_.stopt.stop();
}

} // namespace crumblet

#include "catching.h"

#include "item_codes.h"
#include "rounding.h"


namespace crumblet {

namespace {

constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Every edge inclusive: a 32 x 32 sprite catches in 33 x 33 points.
bool within(int x, int y, int left, int top, int right, int bottom)
{
    return left <= x && x <= right && top <= y && y <= bottom;
}

} // namespace

int levelBonus(int level)
{
    return static_cast<int>(roundedQuotient(level, 50));
}

Catching::Catching(GameState& state, StatusWindowState& status, Timers& timers, RandomSource& random,
                   Dialogs& dialogs, const Pictures& pictures, const Ports& ports)
    : state_(state), status_(status), timers_(timers), random_(random), dialogs_(dialogs), pictures_(pictures),
      ports_(ports)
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
        clearLevel();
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

std::string Catching::clearCaption(int level)
{
    return "レベル" + std::to_string(level) + "クリア!!";
}

std::string Catching::clearText(int level)
{
    std::string text = "レベル" + std::to_string(level) + "クリア!!  ";
    if (const int bonus = levelBonus(level); bonus != 0)
        text += "ボーナス" + std::to_string(bonus) + "コイン!!";
    return text;
}

void Catching::clearLevel()
{
    GameState& s = state_;
    s.caughtCount = 0;
    timers_.Timer5.stop();
    timers_.Timer7.stop();
    const int bonus = levelBonus(s.level);
    timers_.lrctl.stop();
    // The box's loop runs every timer, this tick's included; no bread is live until the new flight.
    const bool ok = dialogs_.messageBox(clearText(s.level), clearCaption(s.level), BoxIcon::Information);
    if (ok) {
        timers_.Timer5.start();
        timers_.Timer7.start();
        s.elapsedSeconds = 0;
        s.inventory[item::Coin] += bonus;
    }
    ++s.level;
    status_.tai.setPosition(50);
    s.jumpCharge = 0;
    random_.reseed();
    status_.pansp.setMaximum(s.level);
    s.mouthOpen = 0; // the open-mouth picture stays until the next release
    placeNewFlight();
    s.jumpSpeed = 25;
}

void Catching::placeNewFlight()
{
    GameState& s = state_;
    s.makeRoomForBreads(s.level);
    const int W = ports_.outerWidth();
    for (int i = 1; i <= s.level; ++i) {
        s.breadItemPicture[at(i)] = &pictures_.nili;
        s.breadItem[at(i)] = item::None;
        s.breadX[at(i)] = random_.random(250) + W + 30;
        s.breadSpeed[at(i)] = 10;
        s.breadY[at(i)] = random_.random(230);
        s.breadDY[at(i)] = 0;
        s.breadLive[at(i)] = 1;
    }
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

void Catching::Timer5Timer()
{
    ++state_.elapsedSeconds;
    status_.showElapsedSeconds(state_.elapsedSeconds);
}

} // namespace crumblet

/*
 * Takes the game from level to level. FormCreate sets the starting values, placeFirstFlight puts
 * out the first breads and starts Timer5 and Timer7, and clear stops both for its box, raises the
 * level and has placeNewFlight send one bread more. Breads use slots 1 to the level.
 */
#include "levels.h"

#include "item_codes.h"
#include "rounding.h"

namespace crumblet {

int levelBonus(int level)
{
    // Level 25 gives 0, 26 gives 1, and 75 and 125 both give 2.
    return static_cast<int>(roundedQuotient(level, 50));
}

Levels::Levels(GameState& state, StatusWindowState& status, Timers& timers, RandomSource& random, Dialogs& dialogs,
               const Pictures& pictures, const Ports& ports)
    : state_(state), status_(status), timers_(timers), random_(random), dialogs_(dialogs), pictures_(pictures),
      ports_(ports)
{
}

void Levels::FormCreate()
{
    state_.elapsedSeconds = 0;
    state_.jumpCharge = 0;
    random_.reseed();
    state_.level = 1;
}

void Levels::placeFirstFlight(int startLevel)
{
    GameState& s = state_;
    s.jumpCharge = 0;
    random_.reseed();
    s.level = startLevel;
    // Room comes first, since the loop writes slots 1 to level.
    s.makeRoomForBreads(s.level);
    status_.pansp.setMaximum(s.level);
    s.mouthOpen = 0;
    s.caughtCount = 0;
    for (int i = 1; i <= s.level; ++i) {
        s.breadItemPicture[at(i)] = nullptr;
        s.breadSpeed[at(i)] = 10;
        s.breadY[at(i)] = random_.random(180);
        s.breadDY[at(i)] = 0;
        s.breadLive[at(i)] = 1;
    }
    s.jumpSpeed = -1;
    timers_.Timer7.start();
    timers_.Timer5.start();
    s.c.top = s.ground();
}

Text Levels::clearCaption(int level)
{
    return Text(gameText("GameText", "レベル%1クリア!!"), {Text::number(level)});
}

Text Levels::clearText(int level)
{
    if (const int bonus = levelBonus(level); bonus != 0)
        return Text(gameText("GameText", "レベル%1クリア!!  ボーナス%2コイン!!"), {Text::number(level), Text::number(bonus)});
    return Text(gameText("GameText", "レベル%1クリア!!  "), {Text::number(level)});
}

void Levels::clear()
{
    GameState& s = state_;
    // Zeroed before the box opens, so that ticks run by its loop find a count of 0.
    s.caughtCount = 0;
    timers_.Timer5.stop();
    timers_.Timer7.stop();
    // Taken before the level rises, so that the coins paid match the box's text.
    const int bonus = levelBonus(s.level);
    timers_.lrctl.stop();
    // The box's loop runs every timer, this tick's included; no bread is live until the new flight.
    const bool ok = dialogs_.messageBox(clearText(s.level), clearCaption(s.level), BoxIcon::Information);
    // On false no coins are paid and both timers stay stopped, yet the level still rises.
    if (ok) {
        timers_.Timer5.start();
        timers_.Timer7.start();
        s.elapsedSeconds = 0;
        s.inventory[item::Coin] += bonus;
    }
    ++s.level;
    status_.tai.setPosition(kFullStamina);
    s.jumpCharge = 0;
    random_.reseed();
    status_.pansp.setMaximum(s.level);
    s.mouthOpen = 0; // the open-mouth picture stays until the next release
    placeNewFlight();
    // Set after the box, whose running timers would use the hop up. Timer1Timer takes 1 off per
    // tick: 25 + 24 + … + 1 = 325 pixels of climb.
    s.jumpSpeed = 25;
}

void Levels::placeNewFlight()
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

void Levels::Timer5Timer()
{
    ++state_.elapsedSeconds;
    status_.showElapsedSeconds(state_.elapsedSeconds);
}

} // namespace crumblet

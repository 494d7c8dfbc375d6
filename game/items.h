#pragma once

#include "dialogs.h"
#include "game_state.h"
#include "ports.h"
#include "status_window_state.h"
#include "timers.h"

namespace crumblet {

// The usable items: the tools' use actions, the net and slow mode with their timers, and the item
// display that the logic tick keeps current.
class Items {
public:
    Items(GameState& state, StatusWindowState& status, Timers& timers, Dialogs& dialogs, const Ports& ports);
    Items(const Items&) = delete;
    Items& operator=(const Items&) = delete;

    // The logic tick's first half: the clock text, the availability rule, the count texts.
    void Timer4Timer();
    // The availability rule: the tools from the counts (the net and slow tools left alone while in
    // use), then the status pictures' cursors and enabled states from the tools.
    void refreshAvailability();

    void ToolButton1Click(); // the net, for 5 s
    void ToolButton2Click(); // communicator: stamina + 50
    void ToolButton3Click(); // power-up: stamina + 5
    void ToolButton4Click(); // power-up II: stamina + 25
    void ToolButton5Click(); // slow mode, for 10 s

    void amiTimer();   // the net's end
    void Timer6Timer(); // the net follows the mouse cursor
    void slowTimer();  // slow mode's end

private:
    void writeCountTexts();
    void useStaminaItem(int code, int amount);

    GameState& state_;
    StatusWindowState& status_;
    Timers& timers_;
    Dialogs& dialogs_;
    const Ports& ports_;
};

} // namespace crumblet

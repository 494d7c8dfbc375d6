#pragma once

#include "game_state.h"
#include "status_window_state.h"

namespace crumblet {

// The usable items: their tools, and the item display that the logic tick keeps current.
class Items {
public:
    Items(GameState& state, StatusWindowState& status);
    Items(const Items&) = delete;
    Items& operator=(const Items&) = delete;

    // The logic tick's first half: the clock text, the availability rule, the count texts.
    void Timer4Timer();
    // The availability rule: the tools from the counts, then the status pictures' cursors and
    // enabled states from the tools.
    void refreshAvailability();

private:
    void writeCountTexts();

    GameState& state_;
    StatusWindowState& status_;
};

} // namespace crumblet

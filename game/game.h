#pragma once

#include "catching.h"
#include "dialogs.h"
#include "error_report.h"
#include "frame.h"
#include "game_state.h"
#include "items.h"
#include "levels.h"
#include "pictures.h"
#include "player.h"
#include "ports.h"
#include "random.h"
#include "rival.h"
#include "scheduler.h"
#include "shop_rules.h"
#include "status_rules.h"
#include "status_window_state.h"
#include "timers.h"

#include <functional>
#include <string>

namespace crumblet {

// The game world put together: the shared state, the timers on the one scheduler, the units that
// hold the rules, and the ports to the windows. It wires each tick to its handler and runs every
// handler under the error report; the rules themselves live in the units.
class Game {
public:
    Game(Scheduler& scheduler, RandomSource& random, Dialogs& dialogs, StatusWindowState& status,
         const Pictures& pictures);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Creation: loads the background and gives the state its first values.
    void FormCreate(const PictureReader& read);

    // The logic tick: the item display first, then catching.
    void Timer4Timer();

    // Runs an input handler the way ticks run: a failure is reported and the game goes on.
    void handle(const std::function<void()>& handler);
    // The same, for a view to hold: each view runs the handlers of the unit it drives through it.
    RunInput runInput()
    {
        return [this](const std::function<void()>& handler) { handle(handler); };
    }

    GameState state;
    StatusWindowState& status;
    const Pictures& pictures;
    RandomSource& random;
    Dialogs& dialogs;
    Ports ports;
    Timers timers;

    Frame frame;
    Levels levels;
    Player player;
    Catching catching;
    Items items;
    Rival rival;
    Shop shop;
    StatusRules statusRules;

private:
    // The boxes as the rules reach them: an answer comes from outside, so the logic tick looks again.
    class Boxes final : public Dialogs {
    public:
        Boxes(Dialogs& boxes, Scheduler& scheduler) : boxes_(boxes), scheduler_(scheduler) {}
        std::string inputBox(const std::string& caption, const std::string& prompt, int maxLength) override;
        bool messageBox(const std::string& text, const std::string& caption, BoxIcon icon) override;
        void errorReport(const std::string& message) override;

    private:
        Dialogs& boxes_;
        Scheduler& scheduler_;
    };

    Scheduler& scheduler_;
    Boxes boxes_;
    ErrorReport errors_;
};

} // namespace crumblet

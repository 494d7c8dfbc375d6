#pragma once

#include "catching.h"
#include "dialogs.h"
#include "error_report.h"
#include "frame.h"
#include "game_state.h"
#include "input.h"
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

// What the game takes from outside besides the ports' readings, in the order it takes it: each
// input before its handler runs, each box as it opens and as it closes. A recording listens here.
class OutsideListener {
public:
    virtual ~OutsideListener() = default;
    virtual void input(const Input& input) = 0;
    virtual void boxOpened(const std::string& kind, const std::string& caption, const std::string& text) = 0;
    // The prompt's text, or "ok"/"closed" for a message box, or empty for an error report.
    virtual void boxClosed(const std::string& answer) = 0;
};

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

    // The player's input: its handler runs at once, at the time it came, under the error report.
    void input(const Input& input);
    // The same, for a view to hold.
    RunInput runInput()
    {
        return [this](const Input& in) { this->input(in); };
    }
    // Runs a handler the way ticks run: a failure is reported and the game goes on.
    void handle(const std::function<void()>& handler);

    GameState state;
    StatusWindowState& status;
    const Pictures& pictures;
    RandomSource& random;
    Dialogs& dialogs;
    Ports ports;
    OutsideListener* listener = nullptr;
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
        Boxes(Game& game, Dialogs& boxes) : game_(game), boxes_(boxes) {}
        std::string inputBox(const Text& caption, const Text& prompt, int maxLength) override;
        bool messageBox(const Text& text, const Text& caption, BoxIcon icon) override;
        void errorReport(const Text& message) override;

    private:
        void opened(const char* kind, const Text& caption, const Text& text);
        void closed(const std::string& answer);

        Game& game_;
        Dialogs& boxes_;
    };
    void dispatch(const Input& input);

    Scheduler& scheduler_;
    Boxes boxes_;
    ErrorReport errors_;
};

} // namespace crumblet

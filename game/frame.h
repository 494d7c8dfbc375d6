#pragma once

#include "bread_scratch.h"
#include "composition.h"
#include "game_state.h"
#include "pictures.h"
#include "ports.h"
#include "random.h"
#include "status_window_state.h"
#include "timers.h"

#include <optional>

namespace crumblet {

// The frame: every tick of Timer2 wraps the player, moves the breads, composes the picture and
// writes the status texts that go with it.
class Frame {
public:
    Frame(GameState& state, StatusWindowState& status, Timers& timers, RandomSource& random,
          const Pictures& pictures, const Ports& ports);
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    void Timer2Timer();
    void FormResize();

    // Image4: the background, or none when it could not be loaded.
    void setBackground(std::optional<Surface> background)
    {
        Image4 = std::move(background);
        composition_.invalidate();
    }
    const Surface* background() const { return Image4 ? &*Image4 : nullptr; }
    const Surface& backBuffer() const { return pani2; }

private:
    GameState& state_;
    StatusWindowState& status_;
    Timer& Timer2;
    RandomSource& random_;
    const Pictures& pictures_;
    const Ports& ports_;

    std::optional<Surface> Image4;
    Surface pani2{kClientWidth, kClientHeight, kWhite};
    BreadScratch scratch_;
    Composition composition_;
};

} // namespace crumblet

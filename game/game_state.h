#pragma once

#include "gauge.h"
#include "observed.h"
#include "sprite.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace crumblet {

// Glossary. The game keeps the short names its windows were designed with:
//   c        the player sprite            cr       the rival sprite
//   bigami   the net sprite               saku     the fence sprite (its top is the ground + 32)
//   Image1   the bread picture's holder   nili     the empty item picture (all black)
//   p1 p2 p3 the player: right, mouth open, left      p1r  the rival
//   it1..it8 item pictures: net, stone, communicator, power-up, coin, power-up II, diamond, slow
//   pani2    the back buffer              Image4   the background read from "bimg.bmp"
//   cgp      the jump-charge gauge on the pad
//   SpeedButton1..5  the pad: walk left, jump, walk right, down, eat
//   ToolButton1..5   the tools: net, communicator, power-up, power-up II, slow
//   Label6   the main window's: the player's place as text, on the pad but never seen (the status
//            window's Label6 is the communicator count)
//   Panel4   a marker of demonstration mode, never seen either
//   netMode  10 while the net is out. The designed window also kept a flag netInUse, 1 exactly
//            while netMode was 10, for the net tool's availability; here netMode serves both.
// The timers (timers.h):
//   Timer1 gravity        lrctl  walk step     Timer2 frame          Timer3 jump charge
//   Timer4 logic tick     stopt  end of stun   ami    end of the net Timer5 level clock
//   slow   end of slow    Timer6 net follows the cursor   rctr rival step   Timer7 rival contact
// The status window (status_window_state.h):
//   tai      stamina gauge, the one store of stamina (0..50)
//   pansp    breads eaten gauge           lebel    level text
//   Label9   clock text                   Label10  eaten/level text     Label11  stamina in percent
//   Label1..7  item counts: diamond, coin, power-up II, slow, power-up, communicator, net
// The shop (shop_rules.h): gold and dia pay with a coin or a diamond; ato holds the goods ami
// (net), com (communicator), pw (power-up), pw2 (power-up II) and slow.

// The index of bread number i, or of item code i, into the tables.
constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Room for the breads of levels up to 9,999 from the start; the tables grow beyond. The
// inventory keeps this size: item codes end at 9,999.
constexpr int BREAD_CAPACITY = 10000;

// One of the usable items' tools. The tool bar that held them is never seen; the status window's
// pictures reach them, and carry their descriptions.
struct Tool {
    bool available = true;
};

// The main window's whole state. Every handler reads and writes it directly; the views watch the
// observed parts.
struct GameState {
    std::int32_t jumpSpeed = 0;      // px per gravity tick, upward positive
    std::int32_t walkStep = 0;       // -10 or +10 per walk tick
    std::int32_t mouthOpen = 0;      // 1 while the eat control is held
    std::int32_t caughtCount = 0;    // breads eaten in this level
    std::int32_t level = 0;          // breads in flight, and breads to eat
    std::int32_t jumpCharge = 0;
    std::int32_t elapsedSeconds = 0; // of this level
    std::int32_t netMode = 0;        // 10 while the net is out, which is also when the net tool is in use

    // Per-bread tables, indexed by bread number 1..level; entry 0 is unused.
    std::vector<std::int32_t> breadX = std::vector<std::int32_t>(BREAD_CAPACITY);
    std::vector<std::int32_t> breadY = std::vector<std::int32_t>(BREAD_CAPACITY);
    std::vector<std::int32_t> breadDY = std::vector<std::int32_t>(BREAD_CAPACITY);
    std::vector<std::int32_t> breadSpeed = std::vector<std::int32_t>(BREAD_CAPACITY);
    std::vector<std::int32_t> breadLive = std::vector<std::int32_t>(BREAD_CAPACITY);
    std::vector<std::int32_t> breadItem = std::vector<std::int32_t>(BREAD_CAPACITY);
    std::vector<const Picture*> breadItemPicture = std::vector<const Picture*>(BREAD_CAPACITY);

    // Item counts by item code 0..9,999; they may fall below 0.
    std::vector<std::int32_t> inventory = std::vector<std::int32_t>(BREAD_CAPACITY);

    std::int32_t slowInUse = 0;      // 1 while slow mode lasts

    Sprite c{146, 318, 32, 32};
    Sprite cr{380, 324, 32, 32};
    Sprite bigami{182, 62, 79, 48};
    Sprite saku{0, 356, 633, 111};
    Sprite Image1{0, 0, 28, 20}; // start-up may swap in pan2's drawing

    // The main window's other controls that the rules write.
    Gauge cgp{0, 26, 0};
    std::array<Observed<bool>, 5> SpeedButtonEnabled{Observed<bool>{true}, Observed<bool>{true}, Observed<bool>{true},
                                                     Observed<bool>{true}, Observed<bool>{true}};
    Observed<std::string> Label6{"0,0"}; // the main window's Label6: the player's place; not the status window's
    Observed<bool> Panel4Visible{false};

    Tool ToolButton1, ToolButton2, ToolButton3, ToolButton4, ToolButton5;

    // The ground line: the player stands on the fence when its top is here.
    int ground() const { return saku.top - c.height; }

    // The tables hold breads 1 to BREAD_CAPACITY - 1 from the start; placing a larger flight makes
    // room for it first, so every loop over the breads may run to level.
    void makeRoomForBreads(int breads);
};

} // namespace crumblet

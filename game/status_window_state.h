#pragma once

#include "gauge.h"
#include "observed.h"

#include <string>

namespace crumblet {

// The stamina of a full gauge tai (shown as 100 %).
constexpr int kFullStamina = 50;

// One of the status window's item pictures: clickable or not, and which cursor it shows. A tool's
// picture carries the tool's description, the one place where a player can read it.
struct ItemPictureState {
    Observed<bool> enabled{true};
    Observed<bool> handCursor{true};
    const char* description = nullptr;
};

// What the status window shows. The main window's handlers write it; the window only displays it,
// and it exists from the start so that ticks before the window is built have somewhere to write.
struct StatusWindowState {
    Gauge tai{0, kFullStamina, kFullStamina}; // stamina: the one store of it
    Gauge pansp{0, 1, 0};  // breads eaten in the level

    Observed<std::string> lebel{"レベル：0000"};
    Observed<std::string> Label9{"0秒経過"};
    Observed<std::string> Label10{"0"};
    Observed<std::string> Label11{"100"};
    Observed<std::string> Label1{"×0"}; // diamonds
    Observed<std::string> Label2{"×0"}; // coins
    Observed<std::string> Label3{"×0"}; // power-up II
    Observed<std::string> Label4{"×0"}; // slow
    Observed<std::string> Label5{"×0"}; // power-up
    Observed<std::string> Label6{"×0"}; // communicator; not the main window's Label6
    Observed<std::string> Label7{"×0"}; // net

    ItemPictureState it7, it5;
    ItemPictureState it6{.description = "パワーアップⅡ（体力50％UP)"};
    ItemPictureState it8{.description = "スロー(10秒間）"};
    ItemPictureState it4{.description = "パワーアップ（体力10%UP)"};
    ItemPictureState it3{.description = "コミュニケーター（体力100%UP）"};
    ItemPictureState it1{.description = "網(5秒間）"};

    // The clock text, written by the level clock and by every logic tick.
    void showElapsedSeconds(int seconds) { Label9.set(std::to_string(seconds) + "秒経過"); }
};

} // namespace crumblet

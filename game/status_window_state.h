#pragma once

#include "gauge.h"
#include "observed.h"

#include <string>

namespace crumblet {

// One of the status window's item pictures: clickable or not, and which cursor it shows.
struct ItemPictureState {
    Observed<bool> enabled{true};
    Observed<bool> handCursor{true};
};

// What the status window shows. The main window's handlers write it; the window only displays it,
// and it exists from the start so that ticks before the window is built have somewhere to write.
struct StatusWindowState {
    Gauge tai{0, 50, 50};  // stamina: the one store of it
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
    Observed<std::string> Label6{"×0"}; // communicator
    Observed<std::string> Label7{"×0"}; // net

    ItemPictureState it7, it5, it6, it8, it4, it3, it1;

    // The clock text, written by the level clock and by every logic tick.
    void showElapsedSeconds(int seconds) { Label9.set(std::to_string(seconds) + "秒経過"); }
};

} // namespace crumblet

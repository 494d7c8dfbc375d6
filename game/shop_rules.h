#pragma once

#include "game_state.h"
#include "observed.h"
#include "ports.h"

namespace crumblet {

// How the shop is paid: one coin for one item, or one diamond for ten.
enum class Payment { gold, dia };

// What the shop window shows: which payment options and goods can be clicked, and which payment
// is selected. They change only when the shop refreshes. And whether it is on screen, as its show
// and hide handlers tell: a replay shows and hides it by that.
struct ShopState {
    Observed<bool> visible{false};
    Observed<bool> goldEnabled{true};
    Observed<bool> diaEnabled{true};
    Observed<bool> goodsEnabled{true}; // the goods group ato and its five buttons
    Observed<Payment> selected{Payment::gold};
};

// The shop's rules: the refresh when it is shown and after every purchase, and the purchases,
// which trust the enabled states of the last refresh rather than the counts.
class Shop {
public:
    Shop(GameState& state, const Ports& ports);
    Shop(const Shop&) = delete;
    Shop& operator=(const Shop&) = delete;

    void FormShow()
    {
        window.visible.set(true);
        refresh();
    }
    void FormHide();

    void amiClick();  // a net
    void comClick();  // a communicator
    void pwClick();   // a power-up
    void pw2Click();  // a power-up II
    void slowClick(); // a slow item

    // The player's choice, or the status window's when it opens the shop.
    void select(Payment payment) { window.selected.set(payment); }

    void refresh();

    ShopState window;

private:
    void purchase(int code);

    GameState& state_;
    const Ports& ports_;
};

} // namespace crumblet

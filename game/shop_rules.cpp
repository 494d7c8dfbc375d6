/*
 * Trades coins and diamonds in the shared inventory for goods: each click handler passes its item
 * code to purchase, which pays by the selected option and then refreshes the window from the new
 * counts.
 */
#include "shop_rules.h"

#include "item_codes.h"

namespace crumblet {

Shop::Shop(GameState& state, const Ports& ports) : state_(state), ports_(ports) {}

void Shop::refresh()
{
    const auto& inventory = state_.inventory;
    window.goldEnabled.set(inventory[item::Coin] > 0);
    window.diaEnabled.set(inventory[item::Diamond] > 0);
    window.goodsEnabled.set(window.goldEnabled.get() || window.diaEnabled.get());
    if (!window.goldEnabled.get())
        window.selected.set(Payment::dia);
    // With neither coins nor diamonds, both fallbacks run and gold ends up selected but disabled,
    // so purchase takes and gives nothing.
    if (!window.diaEnabled.get())
        window.selected.set(Payment::gold);
}

void Shop::purchase(int code)
{
    auto& inventory = state_.inventory;
    if (window.selected.get() == Payment::gold && window.goldEnabled.get()) {
        --inventory[item::Coin];
        inventory[at(code)] += 1;
    } else if (window.selected.get() == Payment::dia && window.diaEnabled.get()) {
        --inventory[item::Diamond];
        inventory[at(code)] += 10;
    }
    // Spending the last coin disables gold here, so a second click does not pay from a count of 0.
    refresh();
}

void Shop::FormHide()
{
    window.visible.set(false);
    if (ports_.mainWindow)
        ports_.mainWindow->bringToFront();
}

void Shop::amiClick()
{
    purchase(item::Net);
}

void Shop::comClick()
{
    purchase(item::Communicator);
}

void Shop::pwClick()
{
    purchase(item::PowerUp);
}

void Shop::pw2Click()
{
    purchase(item::PowerUp2);
}

void Shop::slowClick()
{
    purchase(item::Slow);
}

} // namespace crumblet

/*
 * Turns clicks on the status window's item pictures into game actions. A tool click runs that
 * item's use action and then the shared refresh; a diamond or coin click opens the shop only while
 * at least one is held.
 */
#include "status_rules.h"

#include "item_codes.h"

namespace crumblet {

StatusRules::StatusRules(GameState& state, Items& items, Shop& shop, const Ports& ports)
    : state_(state), items_(items), shop_(shop), ports_(ports)
{
}

void StatusRules::it1Click()
{
    items_.ToolButton1Click();
    RefreshItemTools();
}

void StatusRules::it3Click()
{
    items_.ToolButton2Click();
    RefreshItemTools();
}

void StatusRules::it4Click()
{
    items_.ToolButton3Click();
    RefreshItemTools();
}

void StatusRules::it6Click()
{
    items_.ToolButton4Click();
    RefreshItemTools();
}

void StatusRules::it8Click()
{
    items_.ToolButton5Click();
    RefreshItemTools();
}

void StatusRules::it7Click()
{
    if (state_.inventory[item::Diamond] > 0)
        openShop(Payment::dia);
}

void StatusRules::it5Click()
{
    if (state_.inventory[item::Coin] > 0)
        openShop(Payment::gold);
}

void StatusRules::openShop(Payment payment)
{
    // Shown first: the selection made here overrides the shop's own refresh, even for an option
    // the last refresh disabled.
    if (ports_.shop)
        ports_.shop->open();
    // Runs without a shop port too, so the payment is selected even when no window can be shown.
    shop_.select(payment);
}

void StatusRules::RefreshItemTools()
{
    items_.refreshAvailability();
    if (!ports_.cursor)
        return;
    // Read before the first move, so the second restores it: x 200 goes to 210, then 200.
    const Point p = ports_.cursor->position();
    ports_.cursor->moveTo({p.x + 10, p.y});
    ports_.cursor->moveTo(p);
}

} // namespace crumblet

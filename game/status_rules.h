#pragma once

#include "game_state.h"
#include "items.h"
#include "ports.h"
#include "shop_rules.h"

namespace crumblet {

// The status window's own rules: its item pictures use their items or open the shop.
class StatusRules {
public:
    StatusRules(GameState& state, Items& items, Shop& shop, const Ports& ports);
    StatusRules(const StatusRules&) = delete;
    StatusRules& operator=(const StatusRules&) = delete;

    // The tool pictures: the tool's use action, then the refresh. A disabled picture gets no click.
    void it1Click();
    void it3Click();
    void it4Click();
    void it6Click();
    void it8Click();
    // The diamond and coin pictures open the shop with that payment selected.
    void it7Click();
    void it5Click();

    // The availability rule at once, then the mouse cursor nudged 10 px right and back.
    void RefreshItemTools();

private:
    void openShop(Payment payment);

    GameState& state_;
    Items& items_;
    Shop& shop_;
    const Ports& ports_;
};

} // namespace crumblet

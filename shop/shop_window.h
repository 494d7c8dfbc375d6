#pragma once

#include "input.h"
#include "ports.h"
#include "shop_rules.h"

#include <QWidget>
#include <memory>
#include <vector>

namespace Ui {
class Form2;
}

namespace crumblet {

// The shop: coins and diamonds exchanged for items. Created hidden with the other windows; the
// status window's coin and diamond pictures open it, and the game runs on while it is open. Guarded
// by the game's KeyFocusGuard, a key held on the game as it opens buys nothing.
class ShopWindow final : public QWidget, public ShopPort {
public:
    ShopWindow(ShopState& state, RunInput run);
    ~ShopWindow() override;

    void open() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void bind();

    ShopState& state_;
    RunInput run_;
    std::unique_ptr<Ui::Form2> ui_;
    std::vector<Watch> watches_;
};

} // namespace crumblet

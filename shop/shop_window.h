#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class Form2;
}

namespace crumblet {

// The shop: coins and diamonds exchanged for items. Created hidden with the other windows.
class ShopWindow final : public QWidget {
public:
    ShopWindow();
    ~ShopWindow() override;

private:
    std::unique_ptr<Ui::Form2> ui_;
};

} // namespace crumblet

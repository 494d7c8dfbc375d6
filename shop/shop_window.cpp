#include "shop_window.h"

#include "ui_shop_window.h"

namespace crumblet {

ShopWindow::ShopWindow() : ui_(std::make_unique<Ui::Form2>())
{
    ui_->setupUi(this);
    move(329, 203);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(430, 197);
    setAccessibleName(windowTitle());
    ui_->Label1->adjustSize();
    ui_->Label2->adjustSize();
}

ShopWindow::~ShopWindow() = default;

} // namespace crumblet

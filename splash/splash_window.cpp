#include "splash_window.h"

#include "picture_resources.h"
#include "ui_splash_window.h"

namespace crumblet {

namespace {
void setPixelSize(QWidget* widget, int pixels)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}
} // namespace

SplashWindow::SplashWindow() : ui_(std::make_unique<Ui::Form4>())
{
    ui_->setupUi(this);
    move(314, 262); // until start-up places it beside the others
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(468, 119);
    setAttribute(Qt::WA_StyledBackground);
    setPixelSize(ui_->Label1, 32);
    setPixelSize(ui_->Label2, 32);
    setPixelSize(ui_->Label6, 21);
    for (QLabel* label : {ui_->Label1, ui_->Label2, ui_->Label3, ui_->Label4})
        label->adjustSize();
    ui_->Image1->setPicture(resourceImage(QStringLiteral("p2")));
    ui_->Image3->setPicture(resourceImage(QStringLiteral("bread")));
}

SplashWindow::~SplashWindow() = default;

void SplashWindow::showDemonstrationLine()
{
    ui_->Label4->show();
}

} // namespace crumblet

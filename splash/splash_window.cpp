#include "splash_window.h"

#include "picture_resources.h"
#include "ui_splash_window.h"
#include "window_frame.h"
#include "window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

namespace crumblet {

namespace {
void setPixelSize(QWidget* widget, int pixels)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

Size toSize(QSize size)
{
    return {size.width(), size.height()};
}
} // namespace

SplashWindow::SplashWindow(QWidget& mainWindow, QWidget& statusWindow)
    : mainWindow_(mainWindow), statusWindow_(statusWindow), ui_(std::make_unique<Ui::Form4>())
{
    ui_->setupUi(this);
    move(314, 262); // until it is shown, which places it
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(kSplashSize.width, kSplashSize.height);
    setAttribute(Qt::WA_StyledBackground);
    setPixelSize(ui_->Label1, 32);
    setPixelSize(ui_->Label2, 32);
    setPixelSize(ui_->Label6, 21);
    for (QLabel* label : {ui_->Label1, ui_->Label2, ui_->Label3, ui_->Label4, ui_->Label5, ui_->Label6})
        label->adjustSize();
    ui_->Image1->setPicture(resourceImage(QStringLiteral("p2")));
    ui_->Image2->setPicture(resourceImage(QStringLiteral("logo")));
    ui_->Image3->setPicture(resourceImage(QStringLiteral("bread")));
}

SplashWindow::~SplashWindow() = default;

void SplashWindow::showDemonstrationLine()
{
    ui_->Label4->show();
}

void SplashWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Qt's own show comes before the window is mapped, so the splash never appears anywhere else;
    // a spontaneous one (restored by the window manager) finds the windows placed already.
    if (!event->spontaneous())
        FormShow();
}

void SplashWindow::FormShow()
{
    activateWindow(); // taken up as soon as the window is mapped
    // The status window keeps its top; read before its native window exists, which may shift it.
    const int statusTop = statusWindow_.frameGeometry().top();
    const std::vector<WindowFrame> frames = WindowFrame::of({this, &mainWindow_, &statusWindow_});
    const WindowFrame& splash = frames[0];
    const WindowFrame& main = frames[1];
    const WindowFrame& status = frames[2];
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const WindowPlacement p = placeWindows(toSize(screen), toSize(splash.outerSize()), toSize(main.outerSize()),
                                           status.outerSize().width());
    splash.moveOuterTo({p.splash.x, p.splash.y});
    main.moveOuterTo({p.main.x, p.main.y});
    status.moveOuterTo({p.statusLeft, statusTop});
}

} // namespace crumblet

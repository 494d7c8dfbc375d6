#include "shop_window.h"

#include "ui_shop_window.h"
#include "window_system.h"

#include <QHideEvent>
#include <QShowEvent>

namespace crumblet {

ShopWindow::ShopWindow(ShopState& state, RunInput run) : state_(state), run_(std::move(run)), ui_(std::make_unique<Ui::Form2>())
{
    ui_->setupUi(this);
    move(329, 203);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(430, 197);
    setAccessibleName(windowTitle());
    ui_->Label1->adjustSize();
    ui_->Label2->adjustSize();
    bind();
}

ShopWindow::~ShopWindow() = default;

void ShopWindow::bind()
{
    ShopState& s = state_;
    // The shop shown or hidden by its handlers is on screen or not: in a replay, where the
    // recording's input hid it, that hides the window.
    watches_.push_back(s.visible.watch([this](bool v) { setVisible(v); }));
    watches_.push_back(s.goldEnabled.watch([this](bool v) { ui_->gold->setEnabled(v); }));
    watches_.push_back(s.diaEnabled.watch([this](bool v) { ui_->dia->setEnabled(v); }));
    watches_.push_back(s.goodsEnabled.watch([this](bool v) {
        for (QWidget* w : std::initializer_list<QWidget*>{ui_->ato, ui_->ami, ui_->com, ui_->pw, ui_->pw2, ui_->slow})
            w->setEnabled(v);
    }));
    watches_.push_back(s.selected.watch([this](Payment p) { (p == Payment::gold ? ui_->gold : ui_->dia)->setChecked(true); }));

    // Only the player's choice is an input: the refresh's own selection shows through the watch.
    const std::pair<QAbstractButton*, Handler> clicks[] = {{ui_->gold, Handler::goldClick}, {ui_->dia, Handler::diaClick},
                                                           {ui_->ami, Handler::amiClick},   {ui_->com, Handler::comClick},
                                                           {ui_->pw, Handler::pwClick},     {ui_->pw2, Handler::pw2Click},
                                                           {ui_->slow, Handler::slowClick}};
    for (const auto& [button, handler] : clicks)
        connect(button, &QAbstractButton::clicked, this, [this, handler = handler] { run_({handler}); });
    connect(ui_->Button1, &QPushButton::clicked, this, &QWidget::hide); // Button1Click
}

void ShopWindow::open()
{
    show(); // its show handler runs only when the shop was hidden
    // A window manager may minimise it although it offers no button for that.
    bringForward(*this);
}

void ShopWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        run_({Handler::ShopFormShow});
}

void ShopWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        run_({Handler::ShopFormHide});
}

} // namespace crumblet

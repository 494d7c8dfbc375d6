#include "main_window.h"

#include "pad_glyphs.h"
#include "picture_resources.h"
#include "ui_main_window.h"
#include "window_system.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QRegion>

#include <utility>

namespace crumblet {

MainWindow::MainWindow(GameState& state, RunInput run)
    : run_(std::move(run)), ui_(std::make_unique<Ui::Form1>())
{
    ui_->setupUi(this);
    move(209, 144); // until start-up places it beside the others
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(windowTitle());
    ui_->SpeedButton1->setIcon(padGlyph(PadGlyph::Left));
    ui_->SpeedButton2->setIcon(padGlyph(PadGlyph::Up));
    ui_->SpeedButton3->setIcon(padGlyph(PadGlyph::Right));
    ui_->SpeedButton4->setIcon(padGlyph(PadGlyph::Down));
    ui_->SpeedButton5->setIcon(padGlyph(PadGlyph::Dot));
    // The keys go to the window itself, also after a pad button was clicked.
    setFocusPolicy(Qt::StrongFocus);
    input_ = std::make_unique<PlayerInput>(run_, *this,
                                           std::array<QToolButton*, 5>{ui_->SpeedButton1, ui_->SpeedButton2,
                                                                       ui_->SpeedButton3, ui_->SpeedButton4,
                                                                       ui_->SpeedButton5});
    bind(state);
}

MainWindow::~MainWindow() = default;

void MainWindow::bind(GameState& s)
{
    watches_.push_back(s.cgp.watchPosition([this](int v) { ui_->cgp->setValue(v); }));
    watches_.push_back(s.Label6.watch([this](const std::string& t) { ui_->Label6->setText(QString::fromStdString(t)); }));
    watches_.push_back(s.Panel4Visible.watch([this](bool v) { ui_->Panel4->setVisible(v); }));
    QToolButton* buttons[] = {ui_->SpeedButton1, ui_->SpeedButton2, ui_->SpeedButton3, ui_->SpeedButton4,
                              ui_->SpeedButton5};
    for (std::size_t i = 0; i < s.SpeedButtonEnabled.size(); ++i)
        watches_.push_back(s.SpeedButtonEnabled[i].watch([button = buttons[i]](bool v) { button->setEnabled(v); }));
}

int MainWindow::outerWidth() const
{
    return frameGeometry().width();
}

Point MainWindow::outerPosition() const
{
    const QRect frame = frameGeometry();
    return {frame.x(), frame.y()};
}

void MainWindow::bringToFront()
{
    show();
    bringForward(*this);
}

void MainWindow::present(const Surface& backBuffer, const std::vector<Rect>& changed)
{
    // A frame repaints only what changed since the last: a game standing still costs next to nothing
    // on its way to the screen. Another buffer than the last is shown whole.
    if (presented_ != &backBuffer) {
        presented_ = &backBuffer;
        update();
        return;
    }
    QRegion region;
    for (const Rect& r : changed)
        region += QRect(r.x, r.y, r.width, r.height);
    if (!region.isEmpty())
        update(region);
}

void MainWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // On a high-density screen the frame is scaled pixel for pixel: the art stays sharp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (!presented_) {
        painter.fillRect(rect(), Qt::white); // the back buffer's colour before its first frame
        return;
    }
    // The buffer is shown in place, not copied; only the asked-for parts are drawn.
    const QImage frame = asImage(*presented_);
    for (const QRect& r : event->region())
        painter.drawImage(r.topLeft(), frame, r);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    run_({Handler::FormResize});
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    setFocus();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Closing the main window ends the program. Not quit(): that would first ask every window to
    // close, and the status window refuses.
    QCoreApplication::exit(0);
}

} // namespace crumblet

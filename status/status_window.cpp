/*
 * Puts the status window's state on screen and turns clicks on its pictures into inputs.
 * Construction sets up the generated form, then ties labels, gauges and pictures to the state
 * through watches held in watches_. Data flows one way: a change in the state runs a watch, which
 * updates its widget, and nothing here writes to the state. A click only calls the given run
 * function with a Handler; no widget is changed on the spot.
 */
#include "status_window.h"

#include "game_texts.h"
#include "picture_resources.h"
#include "picture_view.h"
#include "ui_status_window.h"
#include "window_placement.h"
#include "window_system.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>

namespace crumblet {

namespace {

// The label is resized with each new text, so a longer one is not clipped at the width of the one
// before.
void showText(std::vector<Watch>& watches, QLabel* label, Observed<Text>& text)
{
    watches.push_back(text.watch([label](const Text& s) {
        label->setText(shownText(s));
        label->adjustSize();
    }));
}

// QProgressBar ignores a value outside its range, so a position above the bar's current maximum
// would leave the bar as it was.
void showGauge(std::vector<Watch>& watches, QProgressBar* bar, Gauge& gauge)
{
    watches.push_back(gauge.watchMaximum([bar](int v) { bar->setMaximum(v); }));
    watches.push_back(gauge.watchPosition([bar](int v) { bar->setValue(v); }));
}

void showPictureState(std::vector<Watch>& watches, PictureView* picture, ItemPictureState& state)
{
    // The tool tip is set once and not watched: a description changed later would not show.
    if (state.description)
        picture->setToolTip(shownText(*state.description));
    watches.push_back(state.enabled.watch([picture](bool v) { picture->setEnabled(v); }));
    watches.push_back(state.handCursor.watch(
        [picture](bool v) { picture->setCursor(v ? Qt::PointingHandCursor : Qt::ArrowCursor); }));
}

} // namespace

// The other constructor builds and binds the whole window first; without a run function the
// pictures show their state but clicking them does nothing.
StatusWindow::StatusWindow(StatusWindowState& state, RunInput run) : StatusWindow(state)
{
    connectClicks(run);
}

StatusWindow::StatusWindow(StatusWindowState& state) : ui_(std::make_unique<Ui::Form3>())
{
    ui_->setupUi(this);
    move(kStatusStart.x, kStatusStart.y); // until start-up places it beside the others
    // Nothing here uses the keyboard: clicking a picture leaves the keys with the game window.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Never the active window, so the pictures' tool tips would never show otherwise.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    askForToolbarFrame(*this);
    setFixedSize(kStatusSize.width, kStatusSize.height);
    setAccessibleName(windowTitle());
    // Each widget takes the picture of its own name except it6, which has a separate drawing,
    // status_it6.
    const std::pair<PictureView*, const char*> pictures[] = {{ui_->it7, "it7"}, {ui_->it5, "it5"}, {ui_->it6, "status_it6"},
                                                        {ui_->it8, "it8"}, {ui_->it4, "it4"}, {ui_->it3, "it3"},
                                                        {ui_->it1, "it1"}};
    for (const auto& [label, name] : pictures)
        label->setPicture(resourceImage(QString::fromLatin1(name)));
    // The captions as long as their language makes them.
    ui_->pansu->adjustSize();
    ui_->Label8->adjustSize();
    bind(state);
}

void StatusWindow::closeEvent(QCloseEvent* event)
{
    event->ignore(); // it stands beside the game for the whole run
}

// Each picture keeps its own copy of `run`, since the reference may not outlive the constructor's
// argument.
void StatusWindow::connectClicks(const RunInput& run)
{
    const std::pair<PictureView*, Handler> clicks[] = {
        {ui_->it1, Handler::it1Click}, {ui_->it3, Handler::it3Click}, {ui_->it4, Handler::it4Click},
        {ui_->it6, Handler::it6Click}, {ui_->it8, Handler::it8Click}, {ui_->it7, Handler::it7Click},
        {ui_->it5, Handler::it5Click}};
    // `handler = handler` makes a copy: before C++20 a structured binding cannot be captured by
    // its bare name.
    for (const auto& [picture, handler] : clicks)
        picture->setOnClick([run, handler = handler] { run({handler}); });
}

// Defaulted here, where Ui::Form3 is a complete type: the header only declares it, and unique_ptr
// cannot delete an incomplete one.
StatusWindow::~StatusWindow() = default;

void StatusWindow::bind(StatusWindowState& state)
{
    showGauge(watches_, ui_->tai, state.tai);
    showGauge(watches_, ui_->pansp, state.pansp);
    showText(watches_, ui_->lebel, state.lebel);
    showText(watches_, ui_->Label9, state.Label9);
    showText(watches_, ui_->Label10, state.Label10);
    showText(watches_, ui_->Label11, state.Label11);
    showText(watches_, ui_->Label1, state.Label1);
    showText(watches_, ui_->Label2, state.Label2);
    showText(watches_, ui_->Label3, state.Label3);
    showText(watches_, ui_->Label4, state.Label4);
    showText(watches_, ui_->Label5, state.Label5);
    showText(watches_, ui_->Label6, state.Label6);
    showText(watches_, ui_->Label7, state.Label7);
    showPictureState(watches_, ui_->it7, state.it7);
    showPictureState(watches_, ui_->it5, state.it5);
    showPictureState(watches_, ui_->it6, state.it6);
    showPictureState(watches_, ui_->it8, state.it8);
    showPictureState(watches_, ui_->it4, state.it4);
    showPictureState(watches_, ui_->it3, state.it3);
    showPictureState(watches_, ui_->it1, state.it1);
}

} // namespace crumblet

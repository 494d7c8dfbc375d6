#include "player_input.h"

#include "key_bindings.h"
#include "key_identity.h"
#include "pad_buttons.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

#include <utility>

namespace crumblet {

bool noBoxOpen()
{
    return QApplication::activeModalWidget() == nullptr;
}

PlayerInput::PlayerInput(RunInput run, QWidget& window, std::array<QToolButton*, 5> pad)
    : run_(run), window_(window), pad_(pad), held_(std::move(run))
{
    window_.installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &PlayerInput::focusMoved);
    for (QToolButton* button : pad_)
        button->installEventFilter(this);
    // The pad's panel too, for a release that lands beside the button.
    if (QWidget* panel = pad_[0]->parentWidget())
        panel->installEventFilter(this);
}

bool PlayerInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        switch (event->type()) {
        case QEvent::KeyPress: key(*static_cast<QKeyEvent*>(event), true); return true;
        case QEvent::KeyRelease: key(*static_cast<QKeyEvent*>(event), false); return true;
        case QEvent::Wheel: wheel(*static_cast<QWheelEvent*>(event)); return true;
        default: break;
        }
    }
    return mouse(watched, event);
}

void PlayerInput::key(const QKeyEvent& event, bool down)
{
    if (!window_.isActiveWindow() || !noBoxOpen())
        return;
    const Holder holder{Holder::kKeyboard, keyIdentity(event)};
    const int code = keypadCodeOf(event);
    if (down) {
        held_.press(holder, code);
        return;
    }
    if (event.isAutoRepeat() || held_.release(holder))
        return;
    // A key pressed while its press was lost (to a box, or to another window) comes up as what it is.
    if (code != 0)
        held_.releaseUnheld(code);
}

void PlayerInput::controlDown(int device, std::uint32_t control, int code)
{
    if (QApplication::activeWindow() && noBoxOpen())
        held_.press({device, control}, code);
}

void PlayerInput::controlUp(int device, std::uint32_t control)
{
    if (noBoxOpen())
        held_.release({device, control});
    else
        held_.lose({device, control}); // the box takes the release, also before it has the focus
}

void PlayerInput::focusMoved(QWindow* now)
{
    // The box may have the focus before the toolkit counts it as open.
    if (!noBoxOpen() || (now && now->modality() != Qt::NonModal))
        held_.silenceAll(); // a release inside it is lost to the rules; one after it is not
    else if (now == window_.windowHandle())
        held_.resume();
    else
        held_.releaseAll();
}

void PlayerInput::wheel(const QWheelEvent& event)
{
    if (!noBoxOpen())
        return;
    // A fine-grained wheel adds up to one notch per 120.
    wheelPending_ += event.angleDelta().y();
    const int notches = wheelPending_ / 120;
    wheelPending_ -= notches * 120;
    for (int n = notches; n != 0; n += n > 0 ? -1 : 1) {
        if (n > 0)
            run_({Handler::FormMouseWheelUp});
        else
            run_({Handler::FormMouseWheelDown});
    }
}

int PlayerInput::padIndexOf(QObject* watched) const
{
    for (std::size_t i = 0; i < pad_.size(); ++i)
        if (pad_[i] == watched)
            return static_cast<int>(i);
    return -1;
}

bool PlayerInput::mouse(QObject* watched, QEvent* event)
{
    const int index = padIndexOf(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (index < 0)
            return false;
        // One press at a time; a disabled pad takes none, nor does any while a box is open.
        if (padHeld_ < 0 && pad_[static_cast<std::size_t>(index)]->isEnabled() && noBoxOpen()) {
            padHeld_ = index;
            padHeldWith_ = static_cast<QMouseEvent*>(event)->button();
            padPress(index);
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (padHeld_ < 0 || mouse->button() != padHeldWith_)
            return index >= 0;
        QToolButton* button = pad_[static_cast<std::size_t>(padHeld_)];
        const bool over = button->rect().contains(button->mapFromGlobal(mouse->globalPosition().toPoint()));
        const int was = std::exchange(padHeld_, -1);
        if (noBoxOpen())
            padRelease(was, over && padHeldWith_ == Qt::LeftButton);
        else
            button->setDown(false); // a box takes every input: this release is lost to the game
        return true;
    }
    default:
        return false;
    }
}

void PlayerInput::padPress(int index)
{
    pad_[static_cast<std::size_t>(index)]->setDown(true);
    if (const std::optional<Handler> handler = padPressHandler(index))
        run_({*handler});
}

void PlayerInput::padRelease(int index, bool overButtonWithPrimary)
{
    pad_[static_cast<std::size_t>(index)]->setDown(false);
    if (const std::optional<Handler> handler = padReleaseHandler(index, overButtonWithPrimary))
        run_({*handler});
}

} // namespace crumblet

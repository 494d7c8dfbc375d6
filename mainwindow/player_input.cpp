#include "player_input.h"

#include "player.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QGuiApplication>
#include <QToolButton>

#include <xcb/xcb.h>

#include <cstdlib>

#include <utility>

namespace crumblet {

int virtualKeyOf(const QKeyEvent& event)
{
    if (!event.modifiers().testFlag(Qt::KeypadModifier))
        return 0;
    switch (event.key()) {
    case Qt::Key_2: return key::Numpad2;
    case Qt::Key_4: return key::Numpad4;
    case Qt::Key_5: return key::Numpad5;
    case Qt::Key_6: return key::Numpad6;
    case Qt::Key_8: return key::Numpad8;
    default: return 0;
    }
}

int WheelNotches::add(int angleDelta)
{
    pending_ += angleDelta;
    const int notches = pending_ / 120;
    pending_ -= notches * 120;
    return notches;
}

KeypadKeys::KeypadKeys(Deliver deliver, IsDown isDown) : deliver_(std::move(deliver)), isDown_(std::move(isDown))
{
    wait_.setSingleShot(true);
    wait_.setInterval(kPairWaitMs);
    QObject::connect(&wait_, &QTimer::timeout, [this] { flush(); });
    check_.setInterval(kHeldCheckMs);
    QObject::connect(&check_, &QTimer::timeout, [this] { checkHeld(); });
}

void KeypadKeys::press(int virtualKey, quint64 timestamp, quint32 scanCode)
{
    if (pendingKey_ == virtualKey && pendingTime_ == timestamp) {
        pendingKey_ = 0; // the release was the first half of a repeat
        wait_.stop();
    } else {
        flush();
    }
    held_[virtualKey] = scanCode;
    if (!check_.isActive())
        check_.start();
    deliver_(virtualKey, true);
}

void KeypadKeys::release(int virtualKey, quint64 timestamp, bool flaggedAsRepeat)
{
    // A key that is not held was released already (its release recovered from the keyboard).
    if (flaggedAsRepeat || held_.count(virtualKey) == 0)
        return;
    flush();
    pendingKey_ = virtualKey;
    pendingTime_ = timestamp;
    wait_.start();
}

void KeypadKeys::flush()
{
    wait_.stop();
    if (pendingKey_ != 0)
        up(std::exchange(pendingKey_, 0));
}

void KeypadKeys::up(int virtualKey)
{
    held_.erase(virtualKey);
    if (held_.empty())
        check_.stop();
    deliver_(virtualKey, false);
}

void KeypadKeys::checkHeld()
{
    for (auto it = held_.begin(); it != held_.end();) {
        const int key = it->first;
        const bool down = isDown_(it->second);
        ++it;
        if (!down && key != pendingKey_)
            up(key);
    }
}

bool keyIsDownOnKeyboard(quint32 scanCode)
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || scanCode == 0 || scanCode > 255)
        return true;
    xcb_connection_t* connection = x11->connection();
    xcb_query_keymap_reply_t* reply = xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr);
    if (!reply)
        return true;
    const bool down = (reply->keys[scanCode / 8] >> (scanCode % 8)) & 1;
    std::free(reply);
    return down;
}

PadInput::PadInput(Game& game, std::array<QToolButton*, 5> buttons) : game_(game), buttons_(buttons)
{
    for (QToolButton* button : buttons_)
        button->installEventFilter(this);
}

int PadInput::indexOf(QObject* watched) const
{
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i] == watched)
            return static_cast<int>(i);
    return -1;
}

bool PadInput::eventFilter(QObject* watched, QEvent* event)
{
    const int index = indexOf(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (index < 0)
            return false;
        // One press at a time; a disabled pad takes none.
        if (held_ < 0 && buttons_[static_cast<std::size_t>(index)]->isEnabled()) {
            held_ = index;
            heldWith_ = static_cast<QMouseEvent*>(event)->button();
            press(index);
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (held_ < 0 || mouse->button() != heldWith_)
            return index >= 0;
        QToolButton* button = buttons_[static_cast<std::size_t>(held_)];
        const bool over = button->rect().contains(button->mapFromGlobal(mouse->globalPosition().toPoint()));
        const int was = std::exchange(held_, -1);
        release(was, over && heldWith_ == Qt::LeftButton);
        return true;
    }
    default:
        return false;
    }
}

void PadInput::press(int index)
{
    buttons_[static_cast<std::size_t>(index)]->setDown(true);
    Player& p = game_.player;
    switch (index) {
    case 0: game_.handle([&p] { p.SpeedButton1MouseDown(); }); break;
    case 1: game_.handle([&p] { p.SpeedButton2MouseDown(); }); break;
    case 2: game_.handle([&p] { p.SpeedButton3MouseDown(); }); break;
    case 4: game_.handle([&p] { p.SpeedButton4MouseDown(); }); break; // the eat button SpeedButton5
    default: break;                                                    // down acts on its click
    }
}

void PadInput::release(int index, bool overButtonWithPrimary)
{
    buttons_[static_cast<std::size_t>(index)]->setDown(false);
    Player& p = game_.player;
    switch (index) {
    case 0: game_.handle([&p] { p.SpeedButton1MouseUp(); }); break;
    case 1: game_.handle([&p] { p.SpeedButton2MouseUp(); }); break;
    case 2: game_.handle([&p] { p.SpeedButton3MouseUp(); }); break;
    case 3:
        if (overButtonWithPrimary)
            game_.handle([&p] { p.SpeedButton4Click(); });
        break;
    case 4: game_.handle([&p] { p.SpeedButton4MouseUp(); }); break;
    default: break;
    }
}

} // namespace crumblet

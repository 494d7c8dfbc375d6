#include "player_input.h"

#include "player.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolButton>

#include <xcb/xcb.h>
// The header names a member "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <cstdint>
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

bool noBoxOpen()
{
    return QApplication::activeModalWidget() == nullptr;
}

void KeypadKeys::press(int virtualKey, quint32 scanCode)
{
    if (virtualKey == 0)
        return;
    down_[scanCode] = virtualKey;
    deliver_(virtualKey, true);
}

void KeypadKeys::release(int virtualKey, quint32 scanCode, bool flaggedAsRepeat)
{
    if (flaggedAsRepeat)
        return;
    if (const auto it = down_.find(scanCode); it != down_.end()) {
        virtualKey = it->second;
        down_.erase(it);
    }
    if (virtualKey != 0)
        deliver_(virtualKey, false);
}

bool useDetectableAutoRepeat()
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11)
        return false;
    xcb_connection_t* connection = x11->connection();
    const std::uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    xcb_xkb_per_client_flags_reply_t* reply = xcb_xkb_per_client_flags_reply(
        connection, xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0), nullptr);
    const bool granted = reply && (reply->value & flag) != 0;
    std::free(reply);
    return granted;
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
        // One press at a time; a disabled pad takes none, nor does any while a box is open.
        if (held_ < 0 && buttons_[static_cast<std::size_t>(index)]->isEnabled() && noBoxOpen()) {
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
        if (noBoxOpen())
            release(was, over && heldWith_ == Qt::LeftButton);
        else
            button->setDown(false); // a box takes every input: this release is lost to the game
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

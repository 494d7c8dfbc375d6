/*
 * Filters the key events of the whole application and swallows those of keys that were already
 * down when a guarded window took the focus. Focus changes fill earlier_ with those keys, and
 * eventFilter removes each one as it is let go. All presses and releases seen also update down_,
 * which stands in when the X server cannot be asked.
 */
#include "key_focus_guard.h"

#include "key_identity.h"
#include "window_system.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace crumblet {

namespace {

bool contains(const std::vector<std::uint64_t>& keys, std::uint64_t key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void erase(std::vector<std::uint64_t>& keys, std::uint64_t key)
{
    keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
}

} // namespace

KeyFocusGuard::KeyFocusGuard()
{
    QCoreApplication::instance()->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &KeyFocusGuard::focusMoved);
}

KeyFocusGuard::~KeyFocusGuard()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void KeyFocusGuard::guard(QWidget& window)
{
    // Entries whose window has been destroyed have become null and are dropped here.
    guarded_.erase(std::remove(guarded_.begin(), guarded_.end(), nullptr), guarded_.end());
    guarded_.emplace_back(&window);
}

bool KeyFocusGuard::eventFilter(QObject* watched, QEvent* event)
{
    // A key event comes to the window first and from there to its widgets: seen once, there.
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWindowType())
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    const std::uint64_t id = keyIdentity(key);
    // A release flagged as auto-repeat does not mean the key came up; taking it for one would let
    // the next repeat through.
    const bool letGo = type == QEvent::KeyRelease && !key.isAutoRepeat();
    if (type == QEvent::KeyPress && !contains(down_, id))
        down_.push_back(id);
    else if (letGo)
        erase(down_, id);
    if (!focused_ || watched != focused_ || !contains(earlier_, id))
        return false;
    // This release is still swallowed, but the next press of the key gets through.
    if (letGo)
        erase(earlier_, id);
    return true;
}

void KeyFocusGuard::focusMoved(QWindow* now)
{
    if (!now)
        down_.clear(); // what is let go in another program is not seen here
    focused_ = nullptr;
    earlier_.clear();
    for (const QPointer<QWidget>& window : guarded_) {
        // Testing now as well keeps a window without a native handle from matching a null focus.
        if (window && now && window->windowHandle() == now) {
            focused_ = now;
            earlier_ = keysDownNow();
            return;
        }
    }
}

std::vector<std::uint64_t> KeyFocusGuard::keysDownNow() const
{
    xcb_connection_t* c = x11Connection();
    if (!c)
        return down_;
    const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> reply(
        xcb_query_keymap_reply(c, xcb_query_keymap(c), nullptr), &std::free);
    if (!reply)
        return down_;
    std::vector<std::uint64_t> keys;
    // The reply holds one bit per key: code 65 is bit 1 of byte 8. These codes are comparable with
    // keyIdentity, which returns the native scan code when there is one.
    for (std::uint32_t code = 8; code < 256; ++code) // X11 key codes start at 8
        if (reply->keys[code / 8] & (1u << (code % 8)))
            keys.push_back(code);
    return keys;
}

} // namespace crumblet

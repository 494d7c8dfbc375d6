#pragma once

#include <QKeyEvent>

#include <cstdint>

namespace crumblet {

// A key of the keyboard, the same at its press, its repeats and its release: its scan code where the
// platform gives one (on X11 the key code, as the server's key map counts keys), otherwise, where it
// gives 0 (some platforms, synthetic events), the key and whether the keypad sent it. Two keys
// without a scan code are two keys all the same.
inline std::uint64_t keyIdentity(std::uint32_t scanCode, int key, bool keypad)
{
    if (scanCode != 0)
        return scanCode;
    return (std::uint64_t{1} << 33) | (keypad ? std::uint64_t{1} << 32 : 0) | static_cast<std::uint32_t>(key);
}

inline std::uint64_t keyIdentity(const QKeyEvent& event)
{
    return keyIdentity(event.nativeScanCode(), event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
}

} // namespace crumblet

#include "key_bindings.h"

#include "input.h"

#include <QKeyEvent>

namespace crumblet {

namespace {

struct KeyBinding {
    int qtKey;
    bool keypadOnly; // the key counts only where the keypad sends it
    int code;
};

// X11 reports the keypad's digits with NumLock on as digit keys with the keypad modifier, and with
// NumLock off as arrows and, for its middle key (Begin), as Clear.
constexpr KeyBinding kBindings[] = {
    {Qt::Key_4, true, key::Numpad4},     {Qt::Key_6, true, key::Numpad6},      {Qt::Key_8, true, key::Numpad8},
    {Qt::Key_2, true, key::Numpad2},     {Qt::Key_5, true, key::Numpad5},      {Qt::Key_Clear, true, key::Numpad5},
    {Qt::Key_Left, false, key::Numpad4}, {Qt::Key_Right, false, key::Numpad6}, {Qt::Key_Up, false, key::Numpad8},
    {Qt::Key_Down, false, key::Numpad2}, {Qt::Key_Space, false, key::Numpad5},
};

} // namespace

int keypadCodeOf(const QKeyEvent& event)
{
    const bool fromKeypad = event.modifiers().testFlag(Qt::KeypadModifier);
    for (const KeyBinding& b : kBindings)
        if (b.qtKey == event.key() && (fromKeypad || !b.keypadOnly))
            return b.code;
    return 0;
}

} // namespace crumblet

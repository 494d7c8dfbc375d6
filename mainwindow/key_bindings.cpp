#include "key_bindings.h"

#include "key_table.h"

#include <QKeyEvent>

namespace crumblet {

namespace {

struct QtKey {
    int qtKey;
    bool keypad; // as the keypad sends it
    std::string_view key; // where it sits, as the key table names it
};

// X11 reports the keypad's digits with NumLock on as digit keys with the keypad modifier, and with
// NumLock off as arrows and, for its middle key (Begin), as Clear: the same keys either way.
constexpr QtKey kQtKeys[] = {
    {Qt::Key_4, true, "Numpad4"},     {Qt::Key_6, true, "Numpad6"},     {Qt::Key_8, true, "Numpad8"},
    {Qt::Key_2, true, "Numpad2"},     {Qt::Key_5, true, "Numpad5"},     {Qt::Key_Left, true, "Numpad4"},
    {Qt::Key_Right, true, "Numpad6"}, {Qt::Key_Up, true, "Numpad8"},    {Qt::Key_Down, true, "Numpad2"},
    {Qt::Key_Clear, true, "Numpad5"}, {Qt::Key_Left, false, "ArrowLeft"}, {Qt::Key_Right, false, "ArrowRight"},
    {Qt::Key_Up, false, "ArrowUp"},   {Qt::Key_Down, false, "ArrowDown"}, {Qt::Key_Space, false, "Space"},
};

} // namespace

int keypadCodeOf(const QKeyEvent& event)
{
    const bool fromKeypad = event.modifiers().testFlag(Qt::KeypadModifier);
    for (const QtKey& k : kQtKeys)
        if (k.qtKey == event.key() && k.keypad == fromKeypad)
            return keypadCodeOfKey(k.key);
    return 0;
}

} // namespace crumblet

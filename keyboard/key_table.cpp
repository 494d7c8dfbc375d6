/*
 * Maps key names to keypad codes, the arrows and Space sharing codes with the numeric keypad.
 */
#include "key_table.h"

#include "input.h"

namespace crumblet {
namespace {

constexpr KeyBinding kBindings[] = {
    {"Numpad4", key::Numpad4},   {"Numpad6", key::Numpad6},    {"Numpad8", key::Numpad8},
    {"Numpad2", key::Numpad2},   {"Numpad5", key::Numpad5},    {"ArrowLeft", key::Numpad4},
    {"ArrowRight", key::Numpad6}, {"ArrowUp", key::Numpad8},   {"ArrowDown", key::Numpad2},
    {"Space", key::Numpad5},
};

} // namespace

int keypadCodeOfKey(std::string_view key)
{
    for (const KeyBinding& b : kBindings)
        if (b.key == key)
            return b.code;
    // No binding has this name; HeldCodes::press takes no new hold for a code of 0.
    return 0;
}

} // namespace crumblet

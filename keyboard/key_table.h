#pragma once

#include <string_view>

namespace crumblet {

// The keys the game plays by, each by where it sits on the keyboard (named as a browser's
// KeyboardEvent.code names it), and the keypad code it plays as: the keypad's digits whatever
// NumLock says, the arrow keys and the space bar. Every front end reads its keys through this.
struct KeyBinding {
    std::string_view key;
    int code;
};

// The keypad code the key plays as, or 0 for a key the game does not bind.
int keypadCodeOfKey(std::string_view key);

} // namespace crumblet

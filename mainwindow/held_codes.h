#pragma once

#include "input.h"

#include <cstdint>
#include <vector>

namespace crumblet {

// What holds a keypad code down: a key by its scan code, or one control of one controller.
struct Holder {
    static constexpr int kKeyboard = -1;
    int device;            // kKeyboard, or the controller's number
    std::uint32_t control; // the key's scan code, or the controller's control

    bool operator==(const Holder&) const = default;
};

// The keypad codes held down on the rules' behalf, in the order they went down. A code goes down
// with the first holder that takes it and comes up with the last that lets it go: two keys, or a key
// and a controller's button, that play as one keypad key reach the rules as that one key.
class HeldCodes {
public:
    explicit HeldCodes(RunInput run);

    // The holder takes the code (none for 0): its key-down, unless another holder has that code
    // already. A holder that holds a code already repeats it, as a held key does, whatever code it
    // would take now.
    void press(Holder holder, int code);
    // The holder lets go: the key-up of its code, unless another holder still has it. False when
    // the holder held nothing.
    bool release(Holder holder);
    bool holds(int code) const;
    // Every code goes up, in the order the codes went down.
    void releaseAll();
    // Every hold dropped without a word to the rules.
    void forgetAll();

private:
    struct Hold {
        Holder holder;
        int code;
    };

    RunInput run_;
    std::vector<Hold> held_;
};

} // namespace crumblet

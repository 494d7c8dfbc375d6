#pragma once

#include "input.h"

#include <cstdint>
#include <vector>

namespace crumblet {

// What holds a keypad code down: a key, or one control of one controller.
struct Holder {
    static constexpr int kKeyboard = -1;
    int device;            // kKeyboard, or the controller's number
    std::uint64_t control; // the key (keyIdentity), or the controller's control

    // A controller's release reaches the game wherever the focus is; a key's only where the game has
    // the keyboard.
    bool releaseAlwaysSeen() const { return device != kKeyboard; }
    bool operator==(const Holder&) const = default;
};

// The keypad codes held down on the rules' behalf, in the order they went down. A code goes down
// with the first holder that takes it and comes up with the last that lets it go: two keys, or a key
// and a controller's button, that play as one keypad key reach the rules as that one key.
//
// A hold that a box or a focus change silences is kept, silenced: it no longer keeps its code down
// for the others, and its release later gives the code's key-up, unless the rules have it up
// already (a focus change let it go) or another holder still has it. The holder speaking again (a
// held key's repeat) makes it a hold like any other.
class HeldCodes {
public:
    explicit HeldCodes(RunInput run);

    // The holder takes the code (none for 0): its key-down, unless another holder has that code
    // already. A holder that holds a code already repeats it, as a held key does, whatever code it
    // would take now.
    void press(Holder holder, int code);
    // The holder lets go: the key-up of its code, unless another holder still has it or the rules
    // have it up already. False when the holder held nothing.
    bool release(Holder holder);
    // The holder lets go where the rules take nothing (inside a box): its code stays as they have it.
    void lose(Holder holder);
    // A key let go that went down where the game did not see it: its code comes up, unless a holder
    // has it.
    void releaseUnheld(int code);
    bool holds(int code) const;
    // The focus went elsewhere: every code held comes up, in the order the codes went down, and the
    // holds are kept, silenced.
    void releaseAll();
    // A box took the focus: every hold is kept, silenced, its code left as the rules have it.
    void silenceAll();
    // The game takes input again: the silenced holds whose release is always seen (a controller
    // still held) take their codes again, as a held key's next repeat does.
    void resume();

private:
    struct Hold {
        Holder holder;
        int code;
        bool silenced = false;
    };

    void down(int code);
    void up(int code);

    RunInput run_;
    std::vector<Hold> held_;
    std::vector<int> down_; // the codes down to the rules by this input
};

} // namespace crumblet

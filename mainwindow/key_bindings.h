#pragma once

class QKeyEvent;

namespace crumblet {

// The keypad code a key plays as, or 0 for a key the game does not bind: the keypad's digits with
// NumLock on, its arrows and middle key with NumLock off, the arrow keys and the space bar.
int keypadCodeOf(const QKeyEvent& event);

} // namespace crumblet

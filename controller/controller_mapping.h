#pragma once

#include <cstdint>
#include <map>
#include <utility>

namespace crumblet {

// A controller's buttons and axes by their standard names, as the controllers' mapping database
// names them whatever the make.
enum class PadButton { DpadLeft, DpadRight, DpadUp, DpadDown, South, East, West, North, Other };
enum class PadAxis { LeftX, LeftY, HatX, HatY, Other };

// Where the controllers' play goes: one control of one controller takes a keypad code, or lets go of
// the code it took.
class ControllerSink {
public:
    virtual void controlDown(int device, std::uint32_t control, int code) = 0;
    virtual void controlUp(int device, std::uint32_t control) = 0;

protected:
    ~ControllerSink() = default;
};

// Controllers played as the keypad: the d-pad's left and right and the left stick walk, the south
// button (A) charges and jumps, the west and east buttons (X, B) open the mouth, the d-pad's down
// stops a rise; every other control does nothing. A stick counts only beyond a dead zone of about a
// third of its way, and once it counts it lets go only well inside it, so a stick at rest or
// drifting round the edge of the dead zone neither walks nor stutters.
class ControllerMapping {
public:
    explicit ControllerMapping(ControllerSink& sink);

    void button(int device, PadButton button, bool down);
    // An axis from -1 (left, up) to 1 (right, down).
    void axis(int device, PadAxis axis, double value);
    // The controller is gone: whatever it held is let go.
    void unplugged(int device);

private:
    void hold(int device, std::uint32_t control, int code); // code 0 lets go

    ControllerSink& sink_;
    std::map<std::pair<int, std::uint32_t>, int> held_; // (device, control) -> the code it holds
};

} // namespace crumblet

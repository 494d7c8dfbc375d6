#include "controller_mapping.h"

#include "input.h"

#include <cmath>

namespace crumblet {

namespace {

constexpr std::pair<PadButton, int> kButtons[] = {
    {PadButton::DpadLeft, key::Numpad4}, {PadButton::DpadRight, key::Numpad6}, {PadButton::DpadDown, key::Numpad2},
    {PadButton::South, key::Numpad8},    {PadButton::West, key::Numpad5},      {PadButton::East, key::Numpad5},
};

struct AxisBinding {
    PadAxis axis;
    int towardMinus; // left or up
    int towardPlus;  // right or down
};

// The stick walks; a d-pad that the database does not know arrives as a hat, and plays as the d-pad.
constexpr AxisBinding kAxes[] = {
    {PadAxis::LeftX, key::Numpad4, key::Numpad6},
    {PadAxis::HatX, key::Numpad4, key::Numpad6},
    {PadAxis::HatY, 0, key::Numpad2},
};

// Around a third of the stick's way: beyond kEngage it counts, inside kLetGo it stops counting.
constexpr double kEngage = 0.4;
constexpr double kLetGo = 0.27;

// Buttons and axes are told apart by their controls' numbers.
constexpr std::uint32_t kAxisControls = 100;

std::uint32_t controlOf(PadButton button)
{
    return static_cast<std::uint32_t>(button);
}

std::uint32_t controlOf(PadAxis axis)
{
    return kAxisControls + static_cast<std::uint32_t>(axis);
}

} // namespace

ControllerMapping::ControllerMapping(ControllerSink& sink) : sink_(sink) {}

void ControllerMapping::button(int device, PadButton button, bool down)
{
    for (const auto& [b, code] : kButtons)
        if (b == button)
            hold(device, controlOf(button), down ? code : 0);
}

void ControllerMapping::axis(int device, PadAxis axis, double value)
{
    for (const AxisBinding& binding : kAxes) {
        if (binding.axis != axis)
            continue;
        const int toward = value < 0 ? binding.towardMinus : binding.towardPlus;
        const auto it = held_.find({device, controlOf(axis)});
        const bool holdsToward = it != held_.end() && it->second == toward && toward != 0;
        const double reach = std::abs(value);
        hold(device, controlOf(axis), reach >= kEngage || (holdsToward && reach >= kLetGo) ? toward : 0);
    }
}

void ControllerMapping::unplugged(int device)
{
    for (auto it = held_.begin(); it != held_.end();) {
        if (it->first.first == device) {
            const std::uint32_t control = it->first.second;
            it = held_.erase(it);
            sink_.controlUp(device, control);
        } else {
            ++it;
        }
    }
}

void ControllerMapping::hold(int device, std::uint32_t control, int code)
{
    const auto it = held_.find({device, control});
    const int was = it == held_.end() ? 0 : it->second;
    if (was == code)
        return;
    if (was != 0) {
        held_.erase(it);
        sink_.controlUp(device, control);
    }
    if (code != 0) {
        held_[{device, control}] = code;
        sink_.controlDown(device, control, code);
    }
}

} // namespace crumblet

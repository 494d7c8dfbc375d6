#include "page_gamepads.h"

#include <utility>

namespace crumblet {

namespace {

// The browser's standard layout; its axes 0 and 1 are the left stick.
constexpr std::pair<int, PadButton> kStandardButtons[] = {
    {0, PadButton::South},     {1, PadButton::East},     {2, PadButton::West},      {3, PadButton::North},
    {12, PadButton::DpadUp},   {13, PadButton::DpadDown}, {14, PadButton::DpadLeft}, {15, PadButton::DpadRight},
};

// A controller the browser does not map has no layout to go by: its first four buttons are taken as
// the face buttons in the standard order and its first two axes as the left stick, as most such
// controllers number them. Its d-pad, wherever it reports it, does nothing.
constexpr int kUnmappedFaceButtons = 4;

PadButton padButton(int index, bool standard)
{
    if (!standard && index >= kUnmappedFaceButtons)
        return PadButton::Other;
    for (const auto& [i, button] : kStandardButtons)
        if (i == index)
            return button;
    return PadButton::Other;
}

PadAxis padAxis(int index)
{
    switch (index) {
    case 0: return PadAxis::LeftX;
    case 1: return PadAxis::LeftY;
    default: return PadAxis::Other;
    }
}

} // namespace

void PageGamepads::button(int device, int index, bool standard, bool down)
{
    mapping_.button(device, padButton(index, standard), down);
}

void PageGamepads::axis(int device, int index, double value)
{
    mapping_.axis(device, padAxis(index), value);
}

} // namespace crumblet

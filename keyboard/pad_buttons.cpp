/*
 * Maps a pad button's index to the handler its press or release runs; an index outside 0 to 4
 * gives nullopt both ways.
 */
#include "pad_buttons.h"

namespace crumblet {

std::optional<Handler> padPressHandler(int index)
{
    switch (index) {
    case 0: return Handler::SpeedButton1MouseDown;
    case 1: return Handler::SpeedButton2MouseDown;
    case 2: return Handler::SpeedButton3MouseDown;
    case 4: return Handler::SpeedButton4MouseDown; // the eat button SpeedButton5
    default: return std::nullopt;
    }
}

std::optional<Handler> padReleaseHandler(int index, bool overWithPrimary)
{
    switch (index) {
    case 0: return Handler::SpeedButton1MouseUp;
    case 1: return Handler::SpeedButton2MouseUp;
    case 2: return Handler::SpeedButton3MouseUp;
    // Wrapped in std::optional because a bare Handler and std::nullopt share no type for the
    // conditional.
    case 3: return overWithPrimary ? std::optional(Handler::SpeedButton4Click) : std::nullopt;
    case 4: return Handler::SpeedButton4MouseUp;
    default: return std::nullopt;
    }
}

} // namespace crumblet

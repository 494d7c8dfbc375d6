#pragma once

#include "input.h"

#include <optional>

namespace crumblet {

// The pad's five buttons, SpeedButton1 to SpeedButton5 by their index 0 to 4, and the handler each
// runs, for every front end. The down button (index 3) acts on its click: nothing on the press, its
// click on a release over it with the primary button.
std::optional<Handler> padPressHandler(int index);
std::optional<Handler> padReleaseHandler(int index, bool overWithPrimary);

} // namespace crumblet

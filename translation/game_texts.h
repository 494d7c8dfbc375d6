#pragma once

#include "text.h"

#include <QString>

namespace crumblet {

// A text the rules write, in the player's language: its pattern looked up in its context, with its
// arguments filled in, each shown the same way; a value is shown as it stands, never looked up.
QString shownText(const Text& text);

} // namespace crumblet

#pragma once

#include "page_texts.h"

#include <string>

namespace crumblet {

// A recording opened in the page, played back in the page's windows at the recorded pace, taking no
// input, and judged as crumblet-verify judges it: the verdict's lines are shown on the page. Where
// the replay stops, the windows stay as they stand. False, the lines shown, when the file is not
// to be replayed: the page goes on with a game of its own.
bool replayInPage(const std::string& path, const PageTexts& texts);

} // namespace crumblet

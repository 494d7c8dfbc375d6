#pragma once

#include <QString>

#include <span>
#include <string>

namespace crumblet {

// The texts the rules write, in the player's language. The rules keep their Japanese texts (the
// recordings hold them and the digests hash them); a window passes each one through here as it
// shows it. A fixed text is looked up as it stands, a composed one by its pattern with the numbers
// carried over; a text that is neither is shown as it stands.
QString shownText(const std::string& text);

// The patterns of the rules' texts, in Japanese: %1 and %2 stand for what the rules put in.
std::span<const char* const> gameTextPatterns();

} // namespace crumblet

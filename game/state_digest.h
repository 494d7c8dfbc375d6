#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace crumblet {

class Game;

// Everything a handler can change, in one place: the main window's state with the breads of the
// level, the counts, the sprites and their pictures, the tools, the status window, the shop and the
// timers. A digest tells whether anything changed; the field by field comparison says what.
std::uint64_t stateDigest(const Game& game);

// The same fields by name, each value as text: kept to compare with another game later.
using StateFields = std::vector<std::pair<std::string, std::string>>;
StateFields stateFields(const Game& game);

// The first field in which two games differ, with both values ("state.caughtCount: 3 / 4"), or
// the empty text when they agree in every field.
std::string firstDifference(const StateFields& a, const StateFields& b);

} // namespace crumblet

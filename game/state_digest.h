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
//
// This is the digest a recording holds, defined by docs/recording-format.md: XXH64 of the fields'
// bytes, the same with any compiler on any machine. A change of what it covers raises the
// recording format.
std::uint64_t stateDigest(const Game& game);
// The bytes it is taken of.
std::string stateDigestBytes(const Game& game);

// The two digests below let the scheduler skip ticks that would change nothing; they never leave
// the program.
//
// What the logic tick (`Timer4Timer`) reads and writes, and nothing else: the counts, the tools and
// their pictures, the status texts it writes, what ends the level and, while the mouth is open or
// the net is out, what it can catch. While this digest stays the same, a run of the tick would
// change nothing that the last one did not. A field the tick comes to read or write must be added
// here, or the skipped ticks part from the ticks run every millisecond.
std::uint64_t logicTickDigest(const Game& game);

// What decides the contact check (`Timer7Timer`): whether the player touches the rival and, only
// then, the stamina it would drain and the level that sets how much.
std::uint64_t contactDigest(const Game& game);

// The same fields by name, each value as text: kept to compare with another game later.
using StateFields = std::vector<std::pair<std::string, std::string>>;
StateFields stateFields(const Game& game);

// The first field in which two games differ, with both values ("state.caughtCount: 3 / 4"), or
// the empty text when they agree in every field.
std::string firstDifference(const StateFields& a, const StateFields& b);

} // namespace crumblet

#pragma once

#include <optional>

namespace crumblet {

// The game takes no options of its own; as a desktop program it answers --help and --version, and
// it passes the toolkit's own options (-platform, -style and the like) on to the toolkit.

// Run before the toolkit starts, so that every answer needs no display: prints the help or the
// version to standard output, or refuses any other argument with the help on standard error, and
// gives the exit code then; nothing when the game is to start.
std::optional<int> answerCommandLine(int& argc, char** argv);

} // namespace crumblet

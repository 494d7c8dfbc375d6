#pragma once

#include "command_line.h"

#include <string>

namespace crumblet {

// Each returns the program's exit status.
// The game played live, in its windows: recorded in the file asked for, or in the recordings folder
// unless the player said not to.
int play(int argc, char** argv, const CommandLine& line);
// The recording replayed without a display, as fast as it goes, every digest compared.
int verify(const std::string& path, bool force);
// The recorded game in the game's windows, at the recorded pace.
int replay(int argc, char** argv, const std::string& path, bool force);

} // namespace crumblet

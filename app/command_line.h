#pragma once

#include "exit_status.h"

#include <optional>
#include <string>

namespace crumblet {

// The game's own options record a game, verify a recording or replay one; as a desktop program it
// also answers --help and --version, and it passes the toolkit's own options (-platform, -style and
// the like) on to the toolkit.
struct CommandLine {
    std::optional<int> exitCode; // set when the program is done: help, version or a refusal
    std::string record;          // the file to record the game in
    bool noRecord = false;       // no recording in the recordings folder either
    std::string verify;          // the recording to verify, without a display
    std::string replay;          // the recording to show
    bool force = false;          // verify or show a recording made with other rules all the same
};

// Run before the toolkit starts, so that every answer needs no display: prints the help or the
// version to standard output, or refuses any other argument with the help on standard error.
CommandLine readCommandLine(int& argc, char** argv);

// The program's version, as --version tells it.
const char* programVersion();

} // namespace crumblet

#pragma once

#include "exit_status.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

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
    bool force = false;          // replace the file to record in; verify or show a recording made with other rules
};

// The command line read, without printing anything: what to do, or what to say and how to end.
struct ParsedCommandLine {
    CommandLine line;
    enum class Answer { Run, Help, Version, Refused } answer = Answer::Run;
    std::string error; // why it was refused
};
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

// Run before the toolkit starts, so that every answer needs no display: prints the help or the
// version to standard output, or refuses any other argument, and a --record file refused, on
// standard error.
CommandLine readCommandLine(int& argc, char** argv);

// What --help prints. Its usage line names the program as the QCoreApplication knows it.
QString helpText();

// The program's version, as --version tells it.
const char* programVersion();

} // namespace crumblet

// Crumblet: reads the command line and runs the game one of its ways.
#include "command_line.h"
#include "run_modes.h"

using namespace crumblet;

int main(int argc, char** argv)
{
    const CommandLine line = readCommandLine(argc, argv);
    if (line.exitCode)
        return *line.exitCode;
    if (!line.verify.empty())
        return verify(line.verify, line.force);
    if (!line.replay.empty())
        return replay(argc, argv, line.replay, line.force);
    return play(argc, argv, line);
}

#pragma once

#include <QStringList>

#include <optional>

namespace crumblet {

// The game takes no options of its own; as a desktop program it answers --help and --version.

// Run before the toolkit starts, so that both answers need no display: prints the help or the
// version to standard output and gives the exit code when one of them is asked for.
std::optional<int> answerHelpOrVersion(int& argc, char** argv);

// Run once the toolkit has taken its own options (-platform, -style and the like): any argument
// left is a mistake, reported with the help on standard error; gives the exit code then.
std::optional<int> refuseLeftoverArguments(const QStringList& arguments);

} // namespace crumblet

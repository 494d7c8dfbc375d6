#pragma once

#include <string>

namespace crumblet {

// When the program ends by a crash signal it can catch (a bad memory access, an abort), it names
// the game's recording on the standard error stream before it ends as it would have: the file to
// attach to the bug report.
void nameRecordingOnCrash(const std::string& path);

} // namespace crumblet

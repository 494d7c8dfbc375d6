#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace crumblet {

// The file given to --record. What is not a regular file is refused (a named pipe would hold the
// game before any window), so is a file that already holds something unless `force`, and a folder
// that is not there.

// Said before the display opens, from what is at the path now: the reason it is refused, or nothing.
std::optional<std::string> recordTargetRefusal(const std::string& path, bool force);

// Opened for the game, the same decided on the file opened itself, whatever came to the path since
// the first look: opened without waiting on anything, checked, and only then emptied. Either the
// file, or why not.
struct RecordTarget {
    std::FILE* file = nullptr;
    std::string refusal;
};
RecordTarget openRecordTarget(const std::string& path, bool force);

} // namespace crumblet

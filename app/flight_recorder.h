#pragma once

#include "recording.h"
#include "recordings_kept.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace crumblet {

// Every game is recorded unless the player says not to, one file a game in the recordings folder,
// only the newest kept (recordings_kept.h).

// $XDG_STATE_HOME/crumblet/recordings, or ~/.local/state/crumblet/recordings without it.
std::filesystem::path recordingsFolder();

// The new game's recording in `folder`, made if need be and named by `start`, the oldest ones
// beyond what is kept removed. The file is made only where none is: a name taken (another program
// started in the same millisecond) passes to the next. It is marked in use (an advisory lock) for
// as long as it is open. When it cannot be written, nothing: the reason is said once on the
// standard error stream and the game plays on unrecorded.
std::unique_ptr<RecordingWriter> openFlightRecording(const std::filesystem::path& folder, const char* gameVersion,
                                                     std::chrono::system_clock::time_point start);

// The folder's files, or nothing when it cannot be listed whole.
std::optional<std::vector<ListedFile>> listFolder(const std::filesystem::path& folder);

// The recordings to remove (recordingsToRemove) removed from the folder: a folder that cannot be
// listed loses nothing, and a recording in use stays.
void removeOldRecordings(const std::filesystem::path& folder, const std::filesystem::path& current, int count,
                         std::uintmax_t bytes);

// At the end of the game: closes its recording, if any, and gives the program's exit status:
// kExitUnrecorded when the recording was `wanted` and is not whole (said when it failed), however
// the game ended; else the event loop's `status`.
int closeRecording(RecordingWriter* recording, bool wanted, int status);

} // namespace crumblet

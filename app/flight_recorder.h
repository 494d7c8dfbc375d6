#pragma once

#include "recording.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace crumblet {

// Every game is recorded unless the player says not to: a bug that happens once has its recording
// to attach. One file per game in the recordings folder, named by the time it started in UTC; only
// the newest are kept. Whenever it is unsure whether a recording is among the newest (a size it
// cannot read, a name in local time from an earlier version), it keeps it.
inline constexpr int kKeptRecordings = 20;
inline constexpr std::uintmax_t kKeptRecordingBytes = 20u << 20;

// $XDG_STATE_HOME/crumblet/recordings, or ~/.local/state/crumblet/recordings without it.
std::filesystem::path recordingsFolder();

// The file name of a recording started at `start`: 2026-12-16_21-27-41.123Z.rec, in UTC to the
// millisecond; from 2 on, `n` tells apart the games started in the same millisecond (…Z_2.rec).
std::string recordingName(std::chrono::system_clock::time_point start, int n = 1);

// The new game's recording in `folder`, made if need be and named by `start`, the oldest ones
// beyond what is kept removed. The file is made only where none is: a name taken (another program
// started in the same millisecond) passes to the next. It is marked in use (an advisory lock) for
// as long as it is open. When it cannot be written, nothing: the reason is said once on the
// standard error stream and the game plays on unrecorded.
std::unique_ptr<RecordingWriter> openFlightRecording(const std::filesystem::path& folder, const char* gameVersion,
                                                     std::chrono::system_clock::time_point start);

// A file of the recordings folder: its name, and its size when it could be read.
struct ListedFile {
    std::string name;
    std::optional<std::uintmax_t> bytes;
};

// The folder's files, or nothing when it cannot be listed whole.
std::optional<std::vector<ListedFile>> listFolder(const std::filesystem::path& folder);

// Of the recordings in `listing`, the names to remove so that the newest `count` are kept, and
// older ones go while those kept would take more than `bytes`; `current`, the new game's, is the
// newest and stays. A recording goes only when as many are surely newer, or when surely newer ones
// with it pass the size; one whose size is unknown stays. Files not named as recordings stay.
std::vector<std::string> recordingsToRemove(const std::vector<ListedFile>& listing, const std::string& current,
                                            int count, std::uintmax_t bytes);

// The same in the folder: a folder that cannot be listed loses nothing, and a recording in use stays.
void removeOldRecordings(const std::filesystem::path& folder, const std::filesystem::path& current, int count,
                         std::uintmax_t bytes);

// At the end of the game: closes its recording, if any, and gives the program's exit status:
// kExitUnrecorded when the recording was `wanted` and is not whole (said when it failed), however
// the game ended; else the event loop's `status`.
int closeRecording(RecordingWriter* recording, bool wanted, int status);

} // namespace crumblet

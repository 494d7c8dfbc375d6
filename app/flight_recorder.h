#pragma once

#include "recording.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace crumblet {

// Every game is recorded unless the player says not to: a bug that happens once has its recording
// to attach. One file per game in the recordings folder, named by the time it started; only the
// newest are kept.
inline constexpr int kKeptRecordings = 20;
inline constexpr std::uintmax_t kKeptRecordingBytes = 20u << 20;

// $XDG_STATE_HOME/crumblet/recordings, or ~/.local/state/crumblet/recordings without it.
std::filesystem::path recordingsFolder();

// The new game's recording in `folder`, made if need be, the oldest ones beyond what is kept
// removed. When it cannot be written, nothing: the reason is said once on the standard error stream
// and the game plays on unrecorded.
std::unique_ptr<RecordingWriter> openFlightRecording(const std::filesystem::path& folder, const char* gameVersion);

// Removes the oldest recordings in `folder` but the newest `count`, and older ones still while
// those kept would take more than `bytes`. `current` is always kept.
void removeOldRecordings(const std::filesystem::path& folder, const std::filesystem::path& current, int count,
                         std::uintmax_t bytes);

} // namespace crumblet

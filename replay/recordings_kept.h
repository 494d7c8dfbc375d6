#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace crumblet {

// Every game is recorded unless the player says not to: a bug that happens once has its recording
// to attach. One file per game, named by the time it started in UTC; only the newest are kept, by
// the same rule wherever the game runs. Whenever it is unsure whether a recording is among the
// newest (a size it cannot read, a name in local time from an earlier version), it keeps it.
inline constexpr int kKeptRecordings = 20;
inline constexpr std::uintmax_t kKeptRecordingBytes = 20u << 20;

// The file name of a recording started at `start`: 2026-12-16_21-27-41.123Z.rec, in UTC to the
// millisecond; from 2 on, `n` tells apart the games started in the same millisecond (…Z_2.rec).
std::string recordingName(std::chrono::system_clock::time_point start, int n = 1);

// A file of the recordings folder: its name, and its size when it could be read.
struct ListedFile {
    std::string name;
    std::optional<std::uintmax_t> bytes;
};

// Of the recordings in `listing`, the names to remove so that the newest `count` are kept, and
// older ones go while those kept would take more than `bytes`; `current`, the new game's, is the
// newest and stays. A recording goes only when as many are surely newer, or when surely newer ones
// with it pass the size; one whose size is unknown stays. Files not named as recordings stay.
std::vector<std::string> recordingsToRemove(const std::vector<ListedFile>& listing, const std::string& current,
                                            int count, std::uintmax_t bytes);

} // namespace crumblet

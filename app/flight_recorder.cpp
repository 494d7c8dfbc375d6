#include "flight_recorder.h"

#include <QStandardPaths>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

namespace crumblet {
namespace {

namespace fs = std::filesystem;

// Local time to the millisecond: names sort in the order the games started.
std::string startTimeName()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char name[64];
    const std::size_t n = std::strftime(name, sizeof name, "%Y-%m-%d_%H-%M-%S", &local);
    std::snprintf(name + n, sizeof name - n, ".%03d", static_cast<int>(ms));
    return name;
}

// Two games started in the same millisecond (two programs at once) each get a file of their own;
// the suffix sorts after the plain name.
fs::path freeName(const fs::path& folder)
{
    const std::string stem = startTimeName();
    fs::path path = folder / (stem + ".rec");
    std::error_code ec;
    for (int n = 2; fs::exists(path, ec) && n < 100; ++n)
        path = folder / (stem + "_" + std::to_string(n) + ".rec");
    return path;
}

bool isRecordingName(const fs::path& path)
{
    const std::string name = path.filename().string();
    return path.extension() == ".rec" && !name.empty() && name[0] >= '0' && name[0] <= '9';
}

void notRecording(const std::string& why)
{
    std::cerr << "crumblet: not recording this game: " << why << '\n';
}

} // namespace

fs::path recordingsFolder()
{
    // Only an absolute path counts; a relative one is to be ignored.
    fs::path state = qEnvironmentVariable("XDG_STATE_HOME").toStdString();
    if (state.empty() || !state.is_absolute())
        state = fs::path(QStandardPaths::writableLocation(QStandardPaths::HomeLocation).toStdString()) / ".local" /
                "state";
    return state / "crumblet" / "recordings";
}

std::unique_ptr<RecordingWriter> openFlightRecording(const fs::path& folder, const char* gameVersion)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        notRecording("cannot make the folder " + folder.string() + ": " + ec.message());
        return nullptr;
    }
    const fs::path path = freeName(folder);
    auto writer = std::make_unique<RecordingWriter>(path.string(), gameVersion);
    if (!writer->ok()) {
        notRecording("cannot write " + path.string() + ": " + writer->error());
        return nullptr;
    }
    removeOldRecordings(folder, path, kKeptRecordings, kKeptRecordingBytes);
    return writer;
}

void removeOldRecordings(const fs::path& folder, const fs::path& current, int count, std::uintmax_t bytes)
{
    std::error_code ec;
    std::vector<fs::path> recordings;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
        if (entry.path() != current && isRecordingName(entry.path()) && entry.is_regular_file(ec))
            recordings.push_back(entry.path());
    std::sort(recordings.begin(), recordings.end(), [](const fs::path& a, const fs::path& b) {
        return a.filename().string() > b.filename().string();
    });
    int kept = 1;
    std::uintmax_t total = fs::file_size(current, ec);
    if (ec)
        total = 0;
    for (const fs::path& path : recordings) {
        const std::uintmax_t size = fs::file_size(path, ec);
        if (kept < count && !ec && total + size <= bytes) {
            ++kept;
            total += size;
        } else {
            count = kept; // one too many, or too large: every older one goes too
            fs::remove(path, ec);
        }
    }
}

} // namespace crumblet

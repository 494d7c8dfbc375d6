#include "flight_recorder.h"

#include "exit_status.h"

#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace crumblet {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// When a recording started, in milliseconds of UTC: exactly for the names made in UTC; for the names
// an earlier version made in local time, somewhere within the world's time zones of it.
struct StartTime {
    std::int64_t earliest = 0;
    std::int64_t latest = 0;
    int n = 1; // the n-th game started in that millisecond
};

constexpr std::int64_t kHour = 3'600'000;

// The number written in name[at, at + length), or -1.
int digitsAt(const std::string& name, std::size_t at, std::size_t length)
{
    if (at + length > name.size())
        return -1;
    int value = 0;
    for (std::size_t i = at; i < at + length; ++i) {
        if (name[i] < '0' || name[i] > '9')
            return -1;
        value = value * 10 + (name[i] - '0');
    }
    return value;
}

// 2026-12-16_21-27-41.123Z.rec, 2026-12-16_21-27-41.123Z_2.rec, or the same without the Z in local
// time; nothing for any other name.
std::optional<StartTime> startTimeOf(const std::string& name)
{
    constexpr std::string_view kPattern = "0000-00-00_00-00-00.000";
    if (name.size() < kPattern.size())
        return std::nullopt;
    for (std::size_t i = 0; i < kPattern.size(); ++i)
        if (kPattern[i] != '0' && name[i] != kPattern[i])
            return std::nullopt;
    const int fields[] = {digitsAt(name, 0, 4),  digitsAt(name, 5, 2),  digitsAt(name, 8, 2), digitsAt(name, 11, 2),
                          digitsAt(name, 14, 2), digitsAt(name, 17, 2), digitsAt(name, 20, 3)};
    if (std::find(std::begin(fields), std::end(fields), -1) != std::end(fields))
        return std::nullopt;
    const std::chrono::year_month_day day{std::chrono::year(fields[0]), std::chrono::month(unsigned(fields[1])),
                                          std::chrono::day(unsigned(fields[2]))};
    if (!day.ok() || fields[3] > 23 || fields[4] > 59 || fields[5] > 60)
        return std::nullopt;
    std::size_t at = kPattern.size();
    const bool utc = at < name.size() && name[at] == 'Z';
    at += utc;
    StartTime start;
    if (at < name.size() && name[at] == '_') {
        const std::size_t end = name.find('.', at);
        start.n = end == std::string::npos || end - at - 1 > 2 ? -1 : digitsAt(name, at + 1, end - at - 1);
        if (start.n < 2)
            return std::nullopt;
        at = end;
    }
    if (name.compare(at, std::string::npos, ".rec") != 0)
        return std::nullopt;
    const std::int64_t time =
        std::chrono::duration_cast<milliseconds>(std::chrono::sys_days(day).time_since_epoch()).count() +
        ((fields[3] * 60 + fields[4]) * 60 + fields[5]) * 1000 + fields[6];
    // Local time is UTC-12 to UTC+14.
    start.earliest = utc ? time : time - 14 * kHour;
    start.latest = utc ? time : time + 12 * kHour;
    return start;
}

bool surelyNewer(const StartTime& a, const StartTime& b)
{
    return a.earliest > b.latest || (a.earliest == b.latest && a.n > b.n);
}

void notRecording(const std::string& why)
{
    std::cerr << "crumblet: not recording this game: " << why << '\n';
}

// Two programs started in the same millisecond take names up to this.
constexpr int kNamesPerMillisecond = 99;

// Whether a game still writes the recording at `path`: it holds the file's lock.
bool recordingInUse(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool inUse = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return inUse;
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

std::string recordingName(std::chrono::system_clock::time_point start, int n)
{
    const auto ms = std::chrono::floor<milliseconds>(start);
    const auto days = std::chrono::floor<std::chrono::days>(ms);
    const std::chrono::year_month_day day{days};
    const std::chrono::hh_mm_ss time{ms - days};
    char name[64];
    std::snprintf(name, sizeof name, "%04d-%02u-%02u_%02d-%02d-%02d.%03dZ", int(day.year()), unsigned(day.month()),
                  unsigned(day.day()), int(time.hours().count()), int(time.minutes().count()),
                  int(time.seconds().count()), int(time.subseconds().count()));
    return name + (n > 1 ? "_" + std::to_string(n) : std::string()) + ".rec";
}

std::unique_ptr<RecordingWriter> openFlightRecording(const fs::path& folder, const char* gameVersion,
                                                     std::chrono::system_clock::time_point start)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        notRecording("cannot make the folder " + folder.string() + ": " + ec.message());
        return nullptr;
    }
    // Made only where no file is: a name taken (another program started in the same millisecond)
    // passes to the next.
    std::string path;
    int fd = -1;
    for (int n = 1; n <= kNamesPerMillisecond && fd < 0; ++n) {
        path = (folder / recordingName(start, n)).string();
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        notRecording("cannot write " + path + ": " + std::strerror(errno));
        return nullptr;
    }
    // In use while the game writes it, so that no other game prunes it; the lock goes with the file.
    ::flock(fd, LOCK_EX | LOCK_NB);
    std::FILE* const file = ::fdopen(fd, "wb");
    if (!file) {
        const int error = errno;
        ::close(fd);
        notRecording("cannot write " + path + ": " + std::strerror(error));
        return nullptr;
    }
    auto writer = std::make_unique<RecordingWriter>(file, path, gameVersion);
    removeOldRecordings(folder, path, kKeptRecordings, kKeptRecordingBytes);
    return writer;
}

std::optional<std::vector<ListedFile>> listFolder(const fs::path& folder)
{
    std::error_code ec;
    std::vector<ListedFile> files;
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
        std::error_code unknown;
        if (!entry->is_regular_file(unknown))
            continue; // a file gone meanwhile is no longer there to count
        const std::uintmax_t bytes = fs::file_size(entry->path(), unknown);
        files.push_back({entry->path().filename().string(), unknown ? std::nullopt : std::optional(bytes)});
    }
    if (ec)
        return std::nullopt;
    return files;
}

std::vector<std::string> recordingsToRemove(const std::vector<ListedFile>& listing, const std::string& current,
                                            int count, std::uintmax_t bytes)
{
    struct Recording {
        const ListedFile* file;
        StartTime start;
    };
    std::vector<Recording> recordings;
    std::uintmax_t currentBytes = 0;
    for (const ListedFile& file : listing) {
        if (file.name == current)
            currentBytes = file.bytes.value_or(0);
        else if (const std::optional<StartTime> start = startTimeOf(file.name))
            recordings.push_back({&file, *start});
    }
    std::vector<std::string> removed;
    for (const Recording& older : recordings) {
        if (!older.file->bytes)
            continue;
        int newer = 1; // the current one
        std::uintmax_t newerBytes = currentBytes;
        for (const Recording& other : recordings)
            if (surelyNewer(other.start, older.start)) {
                ++newer;
                newerBytes += other.file->bytes.value_or(0);
            }
        if (newer >= count || newerBytes + *older.file->bytes > bytes)
            removed.push_back(older.file->name);
    }
    return removed;
}

void removeOldRecordings(const fs::path& folder, const fs::path& current, int count, std::uintmax_t bytes)
{
    const std::optional<std::vector<ListedFile>> listing = listFolder(folder);
    if (!listing)
        return;
    std::error_code ignored;
    for (const std::string& name : recordingsToRemove(*listing, current.filename().string(), count, bytes))
        if (!recordingInUse(folder / name)) // a game still playing keeps its recording
            fs::remove(folder / name, ignored);
}

int closeRecording(RecordingWriter* recording, bool wanted, int status)
{
    const bool whole = recording ? recording->close() : !wanted;
    return whole ? status : kExitUnrecorded;
}

} // namespace crumblet

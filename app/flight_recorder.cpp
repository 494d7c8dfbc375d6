#include "flight_recorder.h"

#include "exit_status.h"

#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace crumblet {
namespace {

namespace fs = std::filesystem;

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

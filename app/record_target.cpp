#include "record_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace crumblet {
namespace {

// The one rule, for a look at the path and for the file opened alike.
std::optional<std::string> refusalOf(const struct stat& file, const std::string& path, bool force)
{
    if (!S_ISREG(file.st_mode))
        return path + ": is not a regular file";
    if (!force && file.st_size != 0)
        return path + ": exists already; --force replaces it";
    return std::nullopt;
}

std::string cannotWrite(const std::string& path, int error)
{
    return "cannot write the recording " + path + ": " + std::strerror(error);
}

} // namespace

std::optional<std::string> recordTargetRefusal(const std::string& path, bool force)
{
    struct stat file {};
    if (::stat(path.c_str(), &file) == 0)
        return refusalOf(file, path, force);
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
        return "cannot write the recording " + path + ": no folder " + folder.string();
    return std::nullopt;
}

RecordTarget openRecordTarget(const std::string& path, bool force)
{
    // Without O_NONBLOCK a named pipe would wait here for a reader; with it, one with no reader
    // fails (ENXIO), and what is there is judged as at the first look.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        struct stat there {};
        if (::stat(path.c_str(), &there) == 0)
            if (const std::optional<std::string> refusal = refusalOf(there, path, force))
                return {nullptr, *refusal};
        return {nullptr, cannotWrite(path, error)};
    }
    struct stat file {};
    std::optional<std::string> refusal;
    if (::fstat(fd, &file) != 0)
        refusal = cannotWrite(path, errno);
    else
        refusal = refusalOf(file, path, force);
    // A regular file: from here on writes wait as usual.
    if (!refusal && (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 || ::ftruncate(fd, 0) != 0))
        refusal = cannotWrite(path, errno);
    std::FILE* const stream = refusal ? nullptr : ::fdopen(fd, "wb");
    if (!stream) {
        if (!refusal)
            refusal = cannotWrite(path, errno);
        ::close(fd);
        return {nullptr, *refusal};
    }
    return {stream, {}};
}

} // namespace crumblet

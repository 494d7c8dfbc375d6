#include "crash_note.h"

#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>

namespace crumblet {
namespace {

constexpr std::array kCrashSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Made before any crash: a signal handler may only write what is ready.
char note[4096];
std::size_t noteLength = 0;
struct sigaction previous[std::size(kCrashSignals)];

void crashed(int signal)
{
    ssize_t written = ::write(STDERR_FILENO, note, noteLength);
    static_cast<void>(written);
    // The handler that was there before (the default, or a sanitizer's) ends the program.
    for (std::size_t i = 0; i < kCrashSignals.size(); ++i)
        if (kCrashSignals[i] == signal)
            sigaction(signal, &previous[i], nullptr);
    std::raise(signal);
}

} // namespace

void nameRecordingOnCrash(const std::string& path)
{
    const std::string text = "crumblet: crashed; this game's recording is " + path + '\n';
    noteLength = std::min(text.size(), sizeof note);
    std::memcpy(note, text.data(), noteLength);
    struct sigaction action {};
    action.sa_handler = crashed;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kCrashSignals.size(); ++i)
        sigaction(kCrashSignals[i], &action, &previous[i]);
}

} // namespace crumblet

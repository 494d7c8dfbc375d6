// Reads any text as a recording: it must never crash, hang or take much memory, and every event it
// reads must write back to exactly the line it came from (one way to write each event). Then it
// replays what it read into the rules, a few seconds of game time at most: the replay must neither
// crash nor run on, however far the recording's times go.
#include "recording.h"
#include "verification.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace {

constexpr std::int64_t kGameMsLimit = 5'000;

void readBack(const std::string& text)
{
    crumblet::RecordingReader reader(std::make_unique<std::istringstream>(text, std::ios::in | std::ios::binary));
    std::int64_t last = reader.startClock();
    while (const auto event = reader.next()) {
        // The line the event came from, without its line end: the reader counts lines from 1.
        std::size_t begin = 0;
        for (int line = 1; line < reader.line(); ++line)
            begin = text.find('\n', begin) + 1;
        std::string_view line = std::string_view(text).substr(begin, text.find('\n', begin) - begin);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::string again = crumblet::lineOf(*event);
        if (again != line || event->time < last) {
            std::fprintf(stderr, "line %d read as \"%s\"\n", reader.line(), again.c_str());
            std::abort();
        }
        last = event->time;
    }
    if (reader.error() && (reader.error()->line < 1 || reader.error()->reason.empty()))
        std::abort();
}

void replay(const std::string& text)
{
    crumblet::RecordingReader reader(std::make_unique<std::istringstream>(text, std::ios::in | std::ios::binary));
    if (reader.error())
        return;
    // The rules read no pixel: pictures of no size do.
    const crumblet::Pictures pictures;
    const crumblet::ReplayOutcome r = crumblet::replayHeadless(reader, pictures, kGameMsLimit);
    if (r.gameMs > kGameMsLimit + 1000) {
        std::fprintf(stderr, "replayed %lld ms of game time\n", static_cast<long long>(r.gameMs));
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    readBack(text);
    replay(text);
    return 0;
}

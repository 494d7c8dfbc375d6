// Reads any text as a recording: it must never crash, hang or take much memory, and every event it
// reads must write back to exactly the line it came from (one way to write each event).
#include "recording.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    crumblet::RecordingReader reader = crumblet::RecordingReader::fromText(text);
    std::int64_t last = reader.startClock();
    while (const auto event = reader.next()) {
        // The line the event came from: the reader counts lines from 1.
        std::size_t begin = 0;
        for (int line = 1; line < reader.line(); ++line)
            begin = text.find('\n', begin) + 1;
        const std::string_view line = std::string_view(text).substr(begin, text.find('\n', begin) - begin);
        const std::string again = crumblet::lineOf(*event);
        if (again != line || event->time < last) {
            std::fprintf(stderr, "line %d read as \"%s\"\n", reader.line(), again.c_str());
            std::abort();
        }
        last = event->time;
    }
    if (reader.error() && (reader.error()->line < 1 || reader.error()->reason.empty()))
        std::abort();
    return 0;
}

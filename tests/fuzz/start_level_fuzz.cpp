// Holds the game's start-level reader against the reference reading on any text: a difference, or
// a level outside 1 to 2500, aborts with the text that shows it.
#include "start_level.h"
#include "start_level_reference.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Bytes outside printable ASCII, quotes and backslashes are written in hex, so a line feed appears
// as \x0a and the text can be rebuilt exactly.
[[noreturn]] void differs(std::string_view text, const char* what, long long game, long long expected)
{
    std::fprintf(stderr, "%s: game %lld, expected %lld for the text \"", what, game, expected);
    for (const char ch : text) {
        // Where char is signed, a byte such as 0xe3 would be negative and print as ffffffe3.
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x20 && byte < 0x7f && ch != '"' && ch != '\\')
            std::fputc(ch, stderr);
        else
            std::fprintf(stderr, "\\x%02x", byte);
    }
    std::fputs("\"\n", stderr);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The view carries its length, since the input has no closing zero and may contain zeros.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::int32_t read = crumblet::readInteger(text);
    const std::int32_t expected = crumblet::reference::readStartLevelText(text);
    if (read != expected)
        differs(text, "value", read, expected);

    const crumblet::StartLevel start = crumblet::keepInRange(read);
    // Worked out separately from keepInRange: 3000 gives 2500 and 0 gives 1, both corrected, while
    // 7 stays 7 and is not.
    const int level = std::clamp(read, 1, crumblet::kHighestStartLevel);
    if (start.level != level)
        differs(text, "level", start.level, level);
    if (start.corrected != (level != read))
        differs(text, "corrected", start.corrected, level != read);
    return 0;
}

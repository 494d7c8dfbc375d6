/*
 * Turns typed text into a start level from 1 to 2500: readInteger chooses hex or decimal by prefix
 * and gives 0 for text it cannot read, which keepInRange then corrects to 1.
 */
#include "start_level.h"

namespace crumblet {

namespace {

int hexDigit(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

std::int32_t readHex(std::string_view digits)
{
    // Eight digits fill the 32 bits exactly; a ninth would shift the first one out.
    if (digits.empty() || digits.size() > 8)
        return 0;
    std::uint32_t value = 0;
    for (char ch : digits) {
        const int d = hexDigit(ch);
        if (d < 0)
            return 0;
        value = value << 4 | static_cast<std::uint32_t>(d);
    }
    // FFFFFFFF comes out as -1, which keepInRange turns into level 1.
    return static_cast<std::int32_t>(value);
}

std::int32_t readDecimal(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return 0;
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9')
            return 0;
        value = value * 10 + (ch - '0');
        // Checked after each digit, so value stays below 22 billion and cannot overflow 64 bits,
        // however long the text.
        if (value > limit)
            return 0;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace

std::int32_t readInteger(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    // A sign before a prefix is not skipped: -$10 goes to readDecimal, which stops at the $ and
    // gives 0.
    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"})
        if (text.starts_with(prefix))
            return readHex(text.substr(prefix.size()));
    return readDecimal(text);
}

StartLevel keepInRange(std::int32_t value)
{
    if (value > kHighestStartLevel)
        return {kHighestStartLevel, true};
    if (value <= 0)
        return {1, true};
    return {value, false};
}

} // namespace crumblet

#pragma once

// The reading of the start-level prompt's text, written once more straight from the reading rules
// and kept apart from the game's reader, so that the two can be held against each other on every
// text, by the rule table and by the fuzzer.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace crumblet::reference {

inline std::int32_t readStartLevelText(std::string_view text)
{
    constexpr auto none = std::string_view::npos;

    // A blank is the space: the one-line field takes no line break, Tab moves the focus, and a
    // full-width space is no more a blank than a full-width digit is a digit.
    const std::size_t start = text.find_first_not_of(' ');
    if (start == none)
        return 0; // empty, or nothing but blanks
    const std::string_view rest = text.substr(start);

    const auto madeOf = [](std::string_view s, std::string_view alphabet) {
        return !s.empty() && s.find_first_not_of(alphabet) == std::string_view::npos;
    };

    // An optional sign and decimal digits, whose value must fit in 32 signed bits.
    std::string_view digits = rest;
    const bool negative = digits.front() == '-';
    if (digits.front() == '+' || digits.front() == '-')
        digits.remove_prefix(1);
    if (madeOf(digits, "0123456789")) {
        // Leading zeros add nothing; beyond ten significant digits no value fits in 32 bits.
        const std::size_t firstSignificant = digits.find_first_not_of('0');
        if (firstSignificant == none)
            return 0;
        const std::string_view significant = digits.substr(firstSignificant);
        if (significant.size() > 10)
            return 0;
        const long long magnitude = std::stoll(std::string(significant));
        const long long value = negative ? -magnitude : magnitude;
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
            return 0;
        return static_cast<std::int32_t>(value);
    }

    // A hexadecimal prefix and one to eight hexadecimal digits, whose 32 bits are the value.
    for (const std::string_view prefix : {"$", "x", "X", "0x", "0X"}) {
        if (!rest.starts_with(prefix))
            continue;
        const std::string_view hex = rest.substr(prefix.size());
        if (hex.size() > 8 || !madeOf(hex, "0123456789abcdefABCDEF"))
            continue;
        const unsigned long bits = std::stoul(std::string(hex), nullptr, 16);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    }
    return 0;
}

} // namespace crumblet::reference

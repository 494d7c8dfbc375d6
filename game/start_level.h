#pragma once

#include <cstdint>
#include <string_view>

namespace crumblet {

constexpr int kHighestStartLevel = 2500;

// Reads the start-level prompt's text as an integer: leading blanks, then a signed decimal within
// 32 bits or one of the prefixes $, x, X, 0x, 0X with 1 to 8 hex digits (taken as signed 32 bits).
// Anything else gives 0.
std::int32_t readInteger(std::string_view text);

// The level to start at and whether the value had to be corrected (then breads show "パン").
struct StartLevel {
    int level;
    bool corrected;
};
StartLevel keepInRange(std::int32_t value);

} // namespace crumblet

#pragma once

#include <cstdint>

namespace crumblet {

// Rounds a half to the even neighbour, as the game does everywhere.
int roundHalfEven(double value);

// numerator / denominator (denominator > 0) rounded to the nearest integer, a half to the even
// neighbour, in exact integer arithmetic.
std::int64_t roundedQuotient(std::int64_t numerator, std::int64_t denominator);

} // namespace crumblet

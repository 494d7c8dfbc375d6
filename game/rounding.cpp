#include "rounding.h"

#include <cmath>

namespace crumblet {

int roundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value)); // the default rounding mode is to nearest, ties to even
}

std::int64_t roundedQuotient(std::int64_t numerator, std::int64_t denominator)
{
    std::int64_t q = numerator / denominator;
    std::int64_t r = numerator % denominator; // takes the numerator's sign
    if (r < 0) {
        q -= 1;
        r += denominator;
    }
    // Now numerator = q * denominator + r with 0 <= r < denominator.
    if (2 * r > denominator || (2 * r == denominator && q % 2 != 0))
        ++q;
    return q;
}

} // namespace crumblet

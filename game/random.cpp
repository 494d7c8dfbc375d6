/*
 * Folds a steady and a wall clock reading into one 32-bit seed, high and low halves both counting.
 */
#include "random.h"

#include <chrono>

namespace crumblet {

std::uint32_t clockSeed()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count()
                       ^ std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32);
}

} // namespace crumblet

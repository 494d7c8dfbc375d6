#pragma once

#include <cstdint>
#include <string_view>

namespace crumblet {

// XXH64 with seed 0, over bytes as they are: the same value on every machine and with every
// compiler, which is what a recording's digest needs.
std::uint64_t xxh64(std::string_view bytes);

} // namespace crumblet

/*
 * Hashes a byte string to 64 bits: whole 32-byte blocks go through four parallel lanes, the rest
 * through ever smaller steps, and a final mix spreads the bits.
 */
#include "xxh64.h"

namespace crumblet {
namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ull;
constexpr std::uint64_t kPrime4 = 0x85EBCA77C2B2AE63ull;
constexpr std::uint64_t kPrime5 = 0x27D4EB2F165667C5ull;

// r must stay within 1 to 63: at 0 the right shift would be by 64, which is undefined.
constexpr std::uint64_t rotl(std::uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }

// Little-endian whatever the machine's byte order.
std::uint64_t read(const unsigned char* p, int bytes)
{
    std::uint64_t v = 0;
    // Goes from the last byte down so that p[0] ends lowest: bytes 01 02 read as 0x0201.
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

std::uint64_t round(std::uint64_t acc, std::uint64_t input) { return rotl(acc + input * kPrime2, 31) * kPrime1; }

std::uint64_t merge(std::uint64_t acc, std::uint64_t lane) { return (acc ^ round(0, lane)) * kPrime1 + kPrime4; }

} // namespace

std::uint64_t xxh64(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    std::uint64_t h;
    if (bytes.size() >= 32) {
        // The subtraction wraps modulo 2^64, as all the unsigned arithmetic here does.
        std::uint64_t lanes[4] = {kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1};
        for (; end - p >= 32; p += 32)
            for (int i = 0; i < 4; ++i)
                lanes[i] = round(lanes[i], read(p + 8 * i, 8));
        h = rotl(lanes[0], 1) + rotl(lanes[1], 7) + rotl(lanes[2], 12) + rotl(lanes[3], 18);
        for (const std::uint64_t lane : lanes)
            h = merge(h, lane);
    } else {
        h = kPrime5;
    }
    // The whole length, not what is left after the blocks.
    h += bytes.size();
    // Of 45 bytes, 32 went through the lanes; 8 go here, 4 in the next step and 1 in the last
    // loop.
    for (; end - p >= 8; p += 8)
        h = rotl(h ^ round(0, read(p, 8)), 27) * kPrime1 + kPrime4;
    if (end - p >= 4) {
        h = rotl(h ^ (read(p, 4) * kPrime1), 23) * kPrime2 + kPrime3;
        p += 4;
    }
    for (; p < end; ++p)
        h = rotl(h ^ (*p * kPrime5), 11) * kPrime1;
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    h *= kPrime3;
    h ^= h >> 32;
    return h;
}

} // namespace crumblet

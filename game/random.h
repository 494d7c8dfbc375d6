#pragma once

#include <cstdint>
#include <functional>

namespace crumblet {

// The game's only source of chance; injected so that a game can be replayed from a seed.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniformly distributed integer from 0 to n - 1 (n >= 1).
    virtual int random(int n) = 0;
    // Seeds the generator from the clock (or whatever the source stands for).
    virtual void reseed() = 0;
};

// A 32-bit linear congruential generator: small, fast and plenty for breads and wobbles.
class LcgRandom final : public RandomSource {
public:
    using SeedSource = std::function<std::uint32_t()>;
    explicit LcgRandom(SeedSource seedSource) : seedSource_(std::move(seedSource)) { reseed(); }

    int random(int n) override
    {
        state_ = state_ * 0x08088405u + 1u;
        return static_cast<int>((static_cast<std::uint64_t>(state_) * static_cast<std::uint32_t>(n)) >> 32);
    }
    void reseed() override { state_ = seedSource_(); }

private:
    SeedSource seedSource_;
    std::uint32_t state_ = 0;
};

// Seeds from the system clock, as the program does.
std::uint32_t clockSeed();

} // namespace crumblet

#pragma once

#include <cstdint>

namespace crumblet {

// Milliseconds since an arbitrary start; the only source of time for the game's timers.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowMs() const = 0;
};

// A clock that moves only when told to: tests and simulations run seconds of play in microseconds.
class VirtualClock final : public Clock {
public:
    std::int64_t nowMs() const override { return now_; }
    void set(std::int64_t ms) { now_ = ms; }

private:
    std::int64_t now_ = 0;
};

} // namespace crumblet

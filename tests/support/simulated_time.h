#pragma once

#include "clock.h"
#include "scheduler.h"

#include <cstdint>

namespace crumblet {

// A virtual clock with its scheduler: advancing it fires every tick in between at its exact time.
// A handler may advance it further from inside (a box held open); the clock never goes back.
class SimulatedTime {
public:
    SimulatedTime() = default;
    SimulatedTime(const SimulatedTime&) = delete;
    SimulatedTime& operator=(const SimulatedTime&) = delete;

    Scheduler& scheduler() { return scheduler_; }
    std::int64_t now() const { return clock_.nowMs(); }
    void advance(std::int64_t ms)
    {
        const std::int64_t target = clock_.nowMs() + ms;
        while (const auto next = scheduler_.nextDue()) {
            if (*next > target)
                break;
            if (*next > clock_.nowMs())
                clock_.set(*next);
            scheduler_.runDue();
        }
        // A box opened by a handler may have kept the clock running past the target.
        if (clock_.nowMs() < target)
            clock_.set(target);
        scheduler_.sync();
    }

private:
    VirtualClock clock_;
    Scheduler scheduler_{clock_};
};

} // namespace crumblet

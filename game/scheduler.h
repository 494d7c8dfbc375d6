#pragma once

#include "clock.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace crumblet {

class Scheduler;

// An interval timer with the behaviour the game relies on: starting a running timer keeps its
// period, starting a stopped one begins a full period, a new interval restarts the period at once,
// and a late tick is simply late (ticks never pile up).
class Timer {
public:
    Timer(Scheduler& scheduler, std::string name, int intervalMs, bool enabled);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }
    void start();
    void stop() { enabled_ = false; }
    void setInterval(int ms);

    bool enabled() const { return enabled_; }
    int interval() const { return interval_; }
    std::int64_t due() const { return due_; }
    const std::string& name() const { return name_; }

private:
    friend class Scheduler;
    void fire();

    Scheduler& scheduler_;
    std::string name_;
    int interval_;
    bool enabled_;
    std::int64_t due_;
    std::function<void()> handler_;
};

// Owns the timers and fires those that are due. Whoever pumps it (a Qt timer in the program, the
// virtual clock in tests) calls runDue(); a handler may open a modal box whose own loop pumps again,
// so runDue() is re-entrant and every timer, the one whose handler waits included, keeps ticking.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    Timer& add(std::string name, int intervalMs, bool enabled);
    std::int64_t now() const { return clock_.nowMs(); }

    // Every tick's handler runs through this, when set: the program puts its error report around it.
    using Runner = std::function<void(const std::function<void()>& handler)>;
    void setRunner(Runner runner) { runner_ = std::move(runner); }

    // Fires, earliest first, each timer that is due now; each at most once per call.
    void runDue();
    // When the next timer is due, if any runs.
    std::optional<std::int64_t> nextDue() const;

private:
    Timer* earliestDue(std::int64_t limit);

    friend class Timer;

    const Clock& clock_;
    std::deque<Timer> timers_; // stable addresses, creation order breaks ties
    Runner runner_;
};

// A virtual clock with its scheduler: advancing it fires every tick in between at its exact time.
// A handler may advance it further from inside (a box held open); the clock never goes back.
class SimulatedTime {
public:
    SimulatedTime() = default;
    SimulatedTime(const SimulatedTime&) = delete;
    SimulatedTime& operator=(const SimulatedTime&) = delete;

    Scheduler& scheduler() { return scheduler_; }
    std::int64_t now() const { return clock_.nowMs(); }
    void advance(std::int64_t ms);

private:
    VirtualClock clock_;
    Scheduler scheduler_{clock_};
};

} // namespace crumblet

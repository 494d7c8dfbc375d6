#pragma once

#include "clock.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>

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

    // Returns the handler it replaces, so that one put around it can give it back.
    std::function<void()> setHandler(std::function<void()> handler) { return std::exchange(handler_, std::move(handler)); }
    void start();
    void stop() { enabled_ = false; }
    void setInterval(int ms);

    // For a timer whose handler reads nothing but the state, with a digest that moves whenever the
    // handler writes anything and stays the same only between states the handler treats alike:
    // once a run has changed nothing, its ticks pass without running it (and without waking
    // anyone) until the digest moves. Its due time moves on as if it had run.
    using Digest = std::function<std::uint64_t()>;
    void skipWhileSettled(Digest digest)
    {
        digest_ = std::move(digest);
        if (!digest_ && settled_) // nothing could tell any more when to wake it
            wake();
    }
    bool skipsWhileSettled() const { return static_cast<bool>(digest_); }
    bool settled() const { return settled_; }

    bool enabled() const { return enabled_; }
    int interval() const { return interval_; }
    std::int64_t due() const;
    const std::string& name() const { return name_; }

private:
    friend class Scheduler;
    void fire();
    void run();
    void wake(); // no longer settled, due at its next tick not yet passed
    std::int64_t dueAfterPassedTicks() const;

    Scheduler& scheduler_;
    std::string name_;
    int order_; // creation order: among timers due at once, the earlier created fires first
    int interval_;
    bool enabled_;
    std::int64_t due_;
    std::function<void()> handler_;
    Digest digest_;
    bool settled_ = false;
    std::uint64_t settledAt_ = 0; // the digest when it settled
};

// Owns the timers and fires those that are due. Whoever pumps it (a Qt timer in the program, the
// virtual clock in tests) calls runDue(); a handler may open a modal box whose own loop pumps again,
// so runDue() is re-entrant and every timer, the one whose handler waits included, keeps ticking.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock), now_(clock.nowMs()) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    Timer& add(std::string name, int intervalMs, bool enabled);

    // The time every handler sees: the clock as read when the pump or the input that runs it came.
    // A handler's own duration never moves it, so the times the rules act at depend only on when
    // things came from outside, and a recording of those replays exactly.
    std::int64_t now() const { return now_; }
    // Reads the clock anew, for whatever comes from outside now (an input, a box's answer).
    void sync();
    const Clock& clock() const { return clock_; }

    // Every tick's handler runs through this, when set: the game puts its error report around it.
    using Runner = std::function<void(const std::function<void()>& handler)>;
    void setRunner(Runner runner) { runner_ = std::move(runner); }

    // Fires, earliest first, each timer that is due now; each at most once per call.
    void runDue();
    // Told when a call of runDue is about to fire its first timer: late when it came after the
    // earliest due tick (the platform's timer was late, or an input or a box held the thread); and
    // when that call has fired every timer due.
    class PumpListener {
    public:
        virtual ~PumpListener() = default;
        virtual void pumping(bool late) = 0;
        virtual void pumped() = 0;
    };
    void setPumpListener(PumpListener* listener) { pumped_ = listener; }
    // When the next timer is due, if any runs. A settled timer is not waited for.
    std::optional<std::int64_t> nextDue() const;

    // Something may have changed the state (a handler ran, an input came, a box opens or has been
    // answered): a settled timer whose digest moved runs again from its next tick. A box's loop
    // runs the timers again, so the program says so before it opens one.
    void stateMayHaveChanged();

    // Told whenever the next due time may have moved earlier (a timer started, an interval set,
    // a settled timer woken), so that a pump asleep until a later time can look again.
    using Listener = std::function<void()>;
    Listener setEarlierDueListener(Listener listener) { return std::exchange(earlierDue_, std::move(listener)); }

private:
    Timer* earliestDue(std::int64_t limit);
    void dueMayBeEarlier()
    {
        if (earlierDue_)
            earlierDue_();
    }

    friend class Timer;

    const Clock& clock_;
    std::int64_t now_;
    std::deque<Timer> timers_; // stable addresses, creation order breaks ties
    Runner runner_;
    Listener earlierDue_;
    PumpListener* pumped_ = nullptr;
    // Counts every handler run and every event that may have changed the state, so that a run
    // knows whether anything else happened while it ran (a box's nested loop).
    std::uint64_t generation_ = 0;
    // The last tick fired: ticks due before it, and at its time those of earlier-created timers,
    // have been passed.
    std::int64_t lastFiredAt_ = -1;
    int lastFiredOrder_ = -1;
};

} // namespace crumblet

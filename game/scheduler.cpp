#include "scheduler.h"

#include <algorithm>
#include <limits>

namespace crumblet {

Timer::Timer(Scheduler& scheduler, std::string name, int intervalMs, bool enabled)
    : scheduler_(scheduler), name_(std::move(name)), order_(static_cast<int>(scheduler.timers_.size())),
      interval_(intervalMs), enabled_(enabled), due_(scheduler.now() + intervalMs)
{
}

void Timer::start()
{
    if (enabled_)
        return;
    enabled_ = true;
    settled_ = false;
    due_ = scheduler_.now() + interval_;
    scheduler_.dueMayBeEarlier();
}

void Timer::setInterval(int ms)
{
    if (ms == interval_)
        return;
    interval_ = ms;
    settled_ = false;
    due_ = scheduler_.now() + interval_;
    scheduler_.dueMayBeEarlier();
}

std::int64_t Timer::due() const
{
    return settled_ ? dueAfterPassedTicks() : due_;
}

// The first tick the scheduler has not yet passed: every tick before now has been, and at now those
// whose turn came before the last tick fired (timers due at once fire in creation order; outside
// any tick, every timer due now has had its turn).
std::int64_t Timer::dueAfterPassedTicks() const
{
    const std::int64_t now = scheduler_.now();
    if (due_ > now)
        return due_;
    const std::int64_t ticks = (now - due_ + interval_ - 1) / interval_;
    const std::int64_t first = due_ + ticks * interval_; // the first tick at or after now
    const bool turnPassed = first == now && !(scheduler_.lastFiredAt_ == now && order_ > scheduler_.lastFiredOrder_);
    return turnPassed ? first + interval_ : first;
}

void Timer::fire()
{
    // The next period is fixed before the handler runs, so a modal box opened by the handler
    // sees this timer due again one interval later.
    const std::int64_t now = scheduler_.now();
    scheduler_.lastFiredAt_ = now;
    scheduler_.lastFiredOrder_ = order_;
    due_ += interval_;
    if (due_ <= now)
        due_ = now + interval_;
    if (!handler_)
        return;
    if (digest_) {
        const std::uint64_t before = digest_();
        const std::uint64_t generation = ++scheduler_.generation_;
        run();
        // Settled only when this run alone changed nothing: a box's loop may have run others, and
        // this timer too, which may have left it settled.
        if (scheduler_.generation_ == generation && digest_() == before) {
            settled_ = true;
            settledAt_ = before;
            return; // it wrote nothing, so no other timer's digest moved
        }
        if (settled_)
            wake();
    } else {
        run();
    }
    scheduler_.stateMayHaveChanged();
}

void Timer::wake()
{
    due_ = dueAfterPassedTicks();
    settled_ = false;
}

void Timer::run()
{
    if (scheduler_.runner_)
        scheduler_.runner_(handler_);
    else
        handler_();
}

Timer& Scheduler::add(std::string name, int intervalMs, bool enabled)
{
    return timers_.emplace_back(*this, std::move(name), intervalMs, enabled);
}

void Scheduler::stateMayHaveChanged()
{
    ++generation_;
    bool woken = false;
    for (Timer& t : timers_)
        if (t.settled_ && t.digest_() != t.settledAt_) {
            t.wake();
            woken = woken || t.enabled_;
        }
    if (woken)
        dueMayBeEarlier();
}

Timer* Scheduler::earliestDue(std::int64_t limit)
{
    Timer* best = nullptr;
    for (Timer& t : timers_)
        if (t.enabled_ && !t.settled_ && t.due_ <= limit && (!best || t.due_ < best->due_))
            best = &t;
    return best;
}

void Scheduler::sync()
{
    now_ = std::max(now_, clock_.nowMs());
}

void Scheduler::runDue()
{
    sync();
    const std::int64_t now = now_;
    Timer* t = earliestDue(now);
    const bool fires = t != nullptr;
    if (fires && pumped_)
        pumped_->pumping(t->due_ < now);
    for (; t; t = earliestDue(now))
        t->fire();
    // The tick is over: every timer due now has had its turn, a settled one too.
    lastFiredOrder_ = std::numeric_limits<int>::max();
    if (fires && pumped_)
        pumped_->pumped();
}

std::optional<std::int64_t> Scheduler::nextDue() const
{
    std::optional<std::int64_t> next;
    for (const Timer& t : timers_)
        if (t.enabled_ && !t.settled_ && (!next || t.due_ < *next))
            next = t.due_;
    return next;
}

} // namespace crumblet

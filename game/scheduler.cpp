#include "scheduler.h"

namespace crumblet {

Timer::Timer(Scheduler& scheduler, std::string name, int intervalMs, bool enabled)
    : scheduler_(scheduler), name_(std::move(name)), interval_(intervalMs), enabled_(enabled),
      due_(scheduler.now() + intervalMs)
{
}

void Timer::start()
{
    if (enabled_)
        return;
    enabled_ = true;
    due_ = scheduler_.now() + interval_;
}

void Timer::setInterval(int ms)
{
    if (ms == interval_)
        return;
    interval_ = ms;
    due_ = scheduler_.now() + interval_;
}

void Timer::fire()
{
    // The next period is fixed before the handler runs, so a modal box opened by the handler
    // sees this timer due again one interval later.
    const std::int64_t now = scheduler_.now();
    due_ += interval_;
    if (due_ <= now)
        due_ = now + interval_;
    if (!handler_)
        return;
    if (scheduler_.runner_)
        scheduler_.runner_(handler_);
    else
        handler_();
}

Timer& Scheduler::add(std::string name, int intervalMs, bool enabled)
{
    return timers_.emplace_back(*this, std::move(name), intervalMs, enabled);
}

Timer* Scheduler::earliestDue(std::int64_t limit)
{
    Timer* best = nullptr;
    for (Timer& t : timers_)
        if (t.enabled_ && t.due_ <= limit && (!best || t.due_ < best->due_))
            best = &t;
    return best;
}

void Scheduler::runDue()
{
    const std::int64_t now = clock_.nowMs();
    while (Timer* t = earliestDue(now))
        t->fire();
}

std::optional<std::int64_t> Scheduler::nextDue() const
{
    std::optional<std::int64_t> next;
    for (const Timer& t : timers_)
        if (t.enabled_ && (!next || t.due_ < *next))
            next = t.due_;
    return next;
}

void SimulatedTime::advance(std::int64_t ms)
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
}

} // namespace crumblet

/*
 * Sleeps until the scheduler's next due tick, runs what is due, then arms again; nested pumps
 * chain their listeners.
 */
#include "qt_time.h"

#include <algorithm>

namespace crumblet {

QtPump::QtPump(Scheduler& scheduler) : scheduler_(scheduler)
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { pump(); });
    outer_ = scheduler_.setEarlierDueListener([this] {
        arm();
        if (outer_)
            outer_();
    });
    arm();
}

QtPump::~QtPump()
{
    // Pumps must end in reverse order of creation, or a dead pump's listener is put back.
    scheduler_.setEarlierDueListener(std::move(outer_));
}

void QtPump::pump()
{
    scheduler_.runDue();
    arm();
}

void QtPump::arm()
{
    const auto next = scheduler_.nextDue();
    if (!next) {
        timer_.stop();
        return;
    }
    // An overdue tick waits 0 ms; a wait cut at 2^30 ms is armed again by pump().
    timer_.start(static_cast<int>(std::clamp<std::int64_t>(*next - scheduler_.clock().nowMs(), 0, 1 << 30)));
}

} // namespace crumblet

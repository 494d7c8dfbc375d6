#include "qt_time.h"

#include <algorithm>

namespace crumblet {

QtPump::QtPump(Scheduler& scheduler) : scheduler_(scheduler)
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { pump(); });
    arm();
}

void QtPump::pump()
{
    scheduler_.runDue();
    arm();
}

void QtPump::arm()
{
    const auto next = scheduler_.nextDue();
    // With no timer running, look again now and then: a handler of an outer loop may start one.
    const std::int64_t wait = next ? std::clamp<std::int64_t>(*next - scheduler_.now(), 0, 1000) : 1000;
    timer_.start(static_cast<int>(wait));
}

} // namespace crumblet

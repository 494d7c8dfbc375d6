#pragma once

#include "clock.h"
#include "scheduler.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace crumblet {

// Real time for the scheduler.
class QtClock final : public Clock {
public:
    QtClock() { elapsed_.start(); }
    std::int64_t nowMs() const override { return elapsed_.elapsed(); }

private:
    QElapsedTimer elapsed_;
};

// Drives the scheduler from the running event loop with a precise timer armed for the next due
// tick, and nothing armed while no timer is due: the scheduler says when that may have changed.
// Qt holds back a timer's ticks while its own slot waits in a nested loop, so every modal box runs
// a pump of its own for as long as it is open.
class QtPump final : public QObject {
public:
    explicit QtPump(Scheduler& scheduler);
    ~QtPump() override;
    QtPump(const QtPump&) = delete;
    QtPump& operator=(const QtPump&) = delete;

private:
    void pump();
    void arm();

    Scheduler& scheduler_;
    QTimer timer_;
    Scheduler::Listener outer_; // the pump of the loop this one runs inside, if any
};

} // namespace crumblet

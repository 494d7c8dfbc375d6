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
// tick. Qt holds back a timer's ticks while its own slot waits in a nested loop, so every modal box
// runs a pump of its own for as long as it is open.
class QtPump final : public QObject {
public:
    explicit QtPump(Scheduler& scheduler);

private:
    void pump();
    void arm();

    Scheduler& scheduler_;
    QTimer timer_;
};

} // namespace crumblet

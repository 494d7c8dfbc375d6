#include "replay_pace.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace crumblet {

bool ReplayPace::waitUntil(std::int64_t time)
{
    while (!closed_) {
        const std::int64_t wait = time - start_ - elapsed_.elapsed();
        if (wait <= 0)
            return true;
        QEventLoop loop;
        // In steps of an hour at most: the end of time does not fit a timer.
        const auto step = std::chrono::milliseconds(std::min<std::int64_t>(wait, 3'600'000));
        QTimer::singleShot(step, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        // A loop asked to run after the program was told to exit returns at once, with -1.
        closed_ = loop.exec() == -1;
    }
    return false;
}

} // namespace crumblet

#include "replay_pace.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace crumblet {

ReplayPace::ReplayPace(std::int64_t startClock, QWidget& mainWindow) : mainWindow_(mainWindow), start_(startClock)
{
    elapsed_.start();
    mainWindow_.installEventFilter(this);
}

ReplayPace::~ReplayPace() { mainWindow_.removeEventFilter(this); }

bool ReplayPace::eventFilter(QObject* watched, QEvent* event)
{
    // The main window takes every close (closing it ends the program): the close itself ends the
    // wait, whatever else it ends.
    if (watched == &mainWindow_ && event->type() == QEvent::Close) {
        closed_ = true;
        if (waiting_)
            waiting_->quit();
    }
    return false;
}

void ReplayPace::wait(std::optional<std::chrono::milliseconds> at_most)
{
    QEventLoop loop;
    QEventLoop* const outer = std::exchange(waiting_, &loop);
    bool timedOut = false;
    if (at_most)
        QTimer::singleShot(*at_most, Qt::PreciseTimer, &loop, [&loop, &timedOut] {
            timedOut = true;
            loop.quit();
        });
    loop.exec();
    waiting_ = outer;
    // Ended by neither: the program is being ended some other way, and the replay with it.
    if (!timedOut)
        closed_ = true;
}

bool ReplayPace::waitUntil(std::int64_t time)
{
    while (!closed_) {
        const std::int64_t wait = time - start_ - elapsed_.elapsed();
        if (wait <= 0)
            return true;
        // In steps of an hour at most: the end of time does not fit a timer.
        this->wait(std::chrono::milliseconds(std::min<std::int64_t>(wait, 3'600'000)));
    }
    return false;
}

void ReplayPace::waitForClose()
{
    while (!closed_)
        wait(std::nullopt);
}

} // namespace crumblet

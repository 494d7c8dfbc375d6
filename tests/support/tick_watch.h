#pragma once

#include "game.h"
#include "scheduler.h"

#include <functional>
#include <utility>

namespace crumblet::test {

// A look at the game after every tick's handler, around whatever runs the handlers already (the
// game's error report): set it once the game exists.
inline void afterEachRun(Scheduler& scheduler, std::function<void(const Timer&)> see)
{
    Scheduler::Runner inner = scheduler.setRunner(nullptr);
    scheduler.setRunner([inner = std::move(inner), see = std::move(see)](const Timer& timer,
                                                                          const std::function<void()>& handler) {
        if (inner)
            inner(timer, handler);
        else
            handler();
        see(timer);
    });
}

// Every timer of the game runs at each of its ticks, as it would with no settled tick skipped: the
// schedule that skipping must not tell apart.
inline void runEveryTick(Game& game)
{
    for (Timer* t : game.timers.all())
        t->skipWhileSettled(nullptr);
}

} // namespace crumblet::test

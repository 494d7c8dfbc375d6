#pragma once

#include "game.h"
#include "scheduler.h"

#include <functional>

namespace crumblet::test {

// A look at the game after every tick's handler, with the error report it runs under: set it once
// the game exists.
inline void afterEachRun(Game& game, const std::function<void(const Timer&)>& see)
{
    for (Timer* t : game.timers.all())
        t->setHandler([t, inner = t->handler(), see] {
            inner();
            see(*t);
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

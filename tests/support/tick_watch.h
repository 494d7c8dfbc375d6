#pragma once

#include "game.h"
#include "scheduler.h"

#include <functional>
#include <utility>
#include <vector>

namespace crumblet::test {

// Runs `around` in place of every tick's handler, inside the error report the handler runs under,
// handing it the timer and the handler to run; for as long as it lives. Set it once the game
// exists: it gives every handler back when it goes.
class AroundEachRun {
public:
    using Around = std::function<void(const Timer& timer, const std::function<void()>& handler)>;

    AroundEachRun(Game& game, Around around) : around_(std::move(around))
    {
        const auto timers = game.timers.all();
        wrapped_.reserve(timers.size());
        for (Timer* t : timers) {
            const std::size_t i = wrapped_.size();
            wrapped_.push_back({t, {}});
            wrapped_[i].second = t->setHandler([this, t, i] { around_(*t, wrapped_[i].second); });
        }
    }
    ~AroundEachRun()
    {
        for (auto& [timer, handler] : wrapped_)
            timer->setHandler(std::move(handler));
    }
    AroundEachRun(const AroundEachRun&) = delete;
    AroundEachRun& operator=(const AroundEachRun&) = delete;

private:
    Around around_;
    std::vector<std::pair<Timer*, std::function<void()>>> wrapped_;
};

// A look at the game after every tick's handler, with the error report it runs under.
class AfterEachRun : public AroundEachRun {
public:
    AfterEachRun(Game& game, std::function<void(const Timer&)> see)
        : AroundEachRun(game, [see = std::move(see)](const Timer& t, const std::function<void()>& handler) {
              handler();
              see(t);
          })
    {
    }
};

// Every timer of the game runs at each of its ticks, as it would with no settled tick skipped: the
// schedule that skipping must not tell apart.
inline void runEveryTick(Game& game)
{
    for (Timer* t : game.timers.all())
        t->skipWhileSettled(nullptr);
}

} // namespace crumblet::test

/*
 * Replays a recording and counts how often certain game situations occur in it. Watch listens for
 * inputs and boxes and also wraps each timer handler, comparing a Look taken before it with one
 * taken after. A purchase is judged later, at the next event, because its input is reported before
 * its handler has run.
 */
#include "golden_coverage.h"

#include "assembled_game.h"
#include "game_fixture.h"
#include "item_codes.h"
#include "levels.h"
#include "tick_watch.h"

#include <optional>

namespace crumblet::test {
namespace {

// The parts of the state a tick or an input may move that tell what happened.
struct Look {
    int level, caught, stamina, coins, diamonds, netMode, mouthOpen, top, ground;
    bool stun;
};

class Watch final : public OutsideListener {
public:
    Watch(Game& game, Coverage& coverage)
        : game_(game), coverage_(coverage),
          ticks_(game, [this](const Timer& t, const std::function<void()>& handler) {
              // A pending purchase is settled before the handler runs, so coins moved by this tick
              // are not mixed up with the price.
              settle();
              const Look before = look();
              handler();
              ticked(t, before, look());
          })
    {
        game.listener = this;
    }
    ~Watch() override
    {
        // Settles a purchase that no later event followed.
        settle();
        game_.listener = nullptr;
    }

    void input(const Input& in) override
    {
        // The previous purchase is closed before a new one is stored; otherwise two in a row, 5
        // coins to 3, would match no price of one.
        settle();
        static constexpr Handler kGoods[] = {Handler::amiClick, Handler::comClick, Handler::pwClick,
                                             Handler::pw2Click, Handler::slowClick};
        for (Handler goods : kGoods)
            if (in.handler == goods)
                purchase_ = look(); // paid for once its handler has run
    }
    void boxOpened(const std::string& kind, const std::string& caption, const std::string&) override
    {
        settle();
        ticksInBox_ = 0;
        boxOpen_ = true;
        if (kind == "message" && caption == "ERROR")
            see(Covered::refusalBox);
        // Left set when the box closes, so the Timer4 handler that showed it can still be matched
        // with it after returning.
        clearBox_ = caption.find("クリア!!") != std::string::npos;
    }
    void boxClosed(const std::string&) override
    {
        settle();
        if (ticksInBox_ > 0)
            see(Covered::boxHeldOpenWhileTimersRun);
        boxOpen_ = false;
    }

private:
    Look look() const
    {
        const GameState& s = game_.state;
        return {s.level, s.caughtCount, game_.status.tai.position(), s.inventory[item::Coin], s.inventory[item::Diamond],
                s.netMode, s.mouthOpen, s.c.top, s.ground(), game_.timers.stopt.enabled()};
    }

    void see(Covered what) { ++coverage_.seen[static_cast<std::size_t>(what)]; }

    // A purchase is told by what it took, once its handler has run.
    void settle()
    {
        if (!purchase_)
            return;
        const Look now = look();
        // Only a drop of exactly one counts, such as 5 coins to 4; a refused purchase changes
        // nothing and leaves no mark.
        if (now.coins == purchase_->coins - 1)
            see(Covered::shopPaidWithCoins);
        if (now.diamonds == purchase_->diamonds - 1)
            see(Covered::shopPaidWithDiamonds);
        purchase_.reset();
    }

    void ticked(const Timer& timer, const Look& before, const Look& after)
    {
        // Counted after the handler returns, and only while a box is open; boxClosed reads the
        // total.
        if (boxOpen_)
            ++ticksInBox_;
        const std::string& name = timer.name();
        const bool cleared = after.level > before.level;
        if (name == "Timer4") {
            // A rise in level counts as eating even if the caught count did not grow in the same
            // tick.
            if (cleared || after.caught > before.caught)
                see(Covered::breadsEaten);
            if (!cleared && after.caught > before.caught && before.netMode == 10 && before.mouthOpen == 0)
                see(Covered::netCatching);
            // Only a stun that begins within a Timer4 tick is noted here; it is counted further
            // down, when a stopt tick ends it.
            if (!before.stun && after.stun)
                stoneEaten_ = true;
            if (cleared && clearBox_)
                see(Covered::levelClearBox);
            if (cleared && levelBonus(before.level) > 0 && after.coins > before.coins)
                see(Covered::clearBonusCoins);
        }
        if (name == "stopt" && stoneEaten_ && before.stun && !after.stun)
            see(Covered::stoneStun);
        // Counts ticks of any timer spent in slow mode, not the number of times it was started.
        if (game_.state.slowInUse == 1)
            see(Covered::slowMode);
        // Standing is judged from before the tick: the player's top equals the ground, and stamina
        // then falls at level 10 or above.
        if (name == "Timer7" && before.level >= 10 && before.top == before.ground && after.stamina < before.stamina)
            see(Covered::rivalDrainsStandingPlayer);
    }

    Game& game_;
    Coverage& coverage_;
    std::optional<Look> purchase_;
    bool boxOpen_ = false;
    bool clearBox_ = false;
    int ticksInBox_ = 0;
    bool stoneEaten_ = false;
    AroundEachRun ticks_; // last: gone first, with the handlers given back
};

} // namespace

Coverage replayCoverage(const std::string& path, const Pictures& pictures)
{
    Coverage coverage;
    RecordingReader reader(path);
    ReplayedGame replay(reader, pictures);
    {
        // Made before start so that startup is watched too, and destroyed at the end of this
        // block, while the game still exists, which puts its last settled purchase into coverage
        // before the return.
        Watch watch(replay.game(), coverage);
        const AttachedPorts windows(replay.game().ports, replay.ports({}));
        RecordingStartupWindows startup;
        replay.start(startup);
        replay.replayer().run();
    }
    coverage.divergence = replay.replayer().divergence();
    coverage.reachedEnd = replay.replayer().reachedEnd();
    return coverage;
}

} // namespace crumblet::test

#include "schedule_equivalence.h"

#include "game.h"
#include "game_fixture.h"
#include "state_digest.h"

#include <optional>
#include <set>
#include <vector>

namespace crumblet::test {

namespace {

constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ull;

// One handler's run as the comparison keeps it: when, which, and the state it left, in one word.
std::uint64_t entry(const Game& game, const std::string& handler, std::int64_t timeMs)
{
    std::uint64_t h = stateDigest(game);
    h = (h ^ std::hash<std::string>()(handler)) * kMix;
    h = (h ^ static_cast<std::uint64_t>(timeMs)) * kMix;
    return h;
}

// A timer that skips its settled ticks runs less often when it skips: its own runs are not compared.
bool skipsTicks(const std::string& handler)
{
    static const std::set<std::string> skipping = [] {
        std::set<std::string> names;
        const GameFixture f;
        for (const Timer* t : f.game.timers.all())
            if (t->skipsWhileSettled())
                names.insert(t->name());
        return names;
    }();
    return skipping.contains(handler);
}

// The state after the handler numbered `index`, for the report.
struct Capture {
    std::string handler;
    std::int64_t timeMs = -1;
    StateFields fields;
};

Capture captureAt(const PlayGame& play, bool everyTick, std::int64_t index)
{
    Capture c;
    std::int64_t n = 0;
    play(everyTick, [&](const Game& game, const std::string& handler, std::int64_t timeMs) {
        if (skipsTicks(handler) || n++ != index)
            return n <= index;
        c = {handler, timeMs, stateFields(game)};
        return false;
    });
    return c;
}

} // namespace

EquivalenceReport compareSchedules(const PlayGame& play)
{
    std::vector<std::uint64_t> reference;
    play(true, [&](const Game& game, const std::string& handler, std::int64_t timeMs) {
        if (!skipsTicks(handler))
            reference.push_back(entry(game, handler, timeMs));
        return true;
    });

    EquivalenceReport r;
    std::optional<std::int64_t> parted;
    play(false, [&](const Game& game, const std::string& handler, std::int64_t timeMs) {
        r.gameMs = timeMs;
        if (skipsTicks(handler))
            return true;
        const auto at = static_cast<std::size_t>(r.handlers);
        if (at >= reference.size() || reference[at] != entry(game, handler, timeMs)) {
            parted = r.handlers;
            return false;
        }
        ++r.handlers;
        return true;
    });
    if (!parted && static_cast<std::size_t>(r.handlers) != reference.size())
        parted = r.handlers; // the skipping game ended early
    if (!parted)
        return r;

    // Play both again up to where they part, to say how.
    const Capture every = captureAt(play, true, *parted);
    const Capture skipping = captureAt(play, false, *parted);
    r.parting = "after handler " + std::to_string(*parted) + ", " + every.handler + " at " +
                std::to_string(every.timeMs) + " ms with every tick, " + skipping.handler + " at " +
                std::to_string(skipping.timeMs) + " ms skipping";
    const std::string field = firstDifference(every.fields, skipping.fields);
    if (!field.empty())
        r.parting += ": " + field;
    return r;
}

PlayGame soakPlayer(SoakOptions options)
{
    return [options](bool everyTick, const AfterEachHandler& see) {
        SoakOptions o = options;
        o.everyTick = everyTick;
        o.afterEach = see;
        soak(o);
    };
}

} // namespace crumblet::test

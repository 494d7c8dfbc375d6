/*
 * Replays one recording with the game's timers switched to running every tick, then hands back
 * what the replayer found.
 */
#include "every_tick_replay.h"

#include "assembled_game.h"
#include "game_fixture.h"
#include "tick_watch.h"

namespace crumblet::test {

EveryTickReplay replayWithEveryTick(const std::string& path, const Pictures& pictures)
{
    RecordingReader reader(path);
    ReplayedGame replay(reader, pictures);
    // Switched before start, so that the setting already holds when the replay begins.
    runEveryTick(replay.game());
    const AttachedPorts windows(replay.game().ports, replay.ports({}));
    RecordingStartupWindows startup;
    replay.start(startup);
    Replayer& replayer = replay.replayer();
    replayer.run();
    return {replayer.divergence(), replayer.digestsCompared(), replayer.reachedEnd()};
}

} // namespace crumblet::test

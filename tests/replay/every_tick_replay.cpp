#include "every_tick_replay.h"

#include "game_fixture.h"
#include "replayed_game.h"
#include "tick_watch.h"

namespace crumblet::test {

EveryTickReplay replayWithEveryTick(const std::string& path, const Pictures& pictures)
{
    RecordingReader reader(path);
    ReplayedGame replay(reader, pictures);
    runEveryTick(replay.game);
    const AttachedPorts windows(replay.game.ports, replay.ports({}));
    RecordingStartupWindows startup;
    replay.start(startup);
    replay.replayer.run();
    return {replay.replayer.divergence(), replay.replayer.digestsCompared(), replay.replayer.reachedEnd()};
}

} // namespace crumblet::test

/*
 * Checks a recording from first event to last, then plays it into a complete game that has no
 * windows and reports the outcome on a stream. Two separate readers go through the file: the first
 * finds an error before any game exists, the second feeds the replay. The game's ports must be
 * attached before start(), and run() comes last, since start-up itself takes events from the
 * recording.
 */
#include "replayed_game.h"

#include <iomanip>
#include <ostream>

namespace crumblet {
namespace {

class NoWindows final : public StartupWindows {
public:
    void showSplash() override {}
    void showDemonstrationLine() override {}
    void hideSplash() override {}
    void showStatus() override {}
};

void tellCheckFailed(const std::string& path, const RecordingError& error, std::ostream& out)
{
    out << path;
    if (error.line > 0)
        out << ':' << error.line;
    out << ": " << error.reason << '\n';
}

} // namespace

// Members are built in the order the header declares them, and each leans on those before it: the
// scheduler on the clock, the replayer on both, the game on the scheduler, random source and
// dialogs.
ReplayedGame::ReplayedGame(RecordingReader& reader, const Pictures& pictures)
    : clock([&reader] {
          // The clock stands at the recording's start before anything built on it can ask the
          // time.
          VirtualClock c;
          c.set(reader.startClock());
          return c;
      }()),
      scheduler(clock),
      replayer(reader, clock, scheduler),
      random([this] { return replayer.seed(); }),
      game(scheduler, random, replayer.dialogs(), status, pictures)
{
    replayer.attach(game);
}

void ReplayedGame::start(StartupWindows& windows, PictureReader shown)
{
    // The background's event must come before the marker's in the recording: FormCreate runs
    // first, and marker() is evaluated before startGame is entered.
    game.FormCreate(replayer.background(std::move(shown)));
    startGame(game, windows, replayer.marker());
}

RecordingCheck checkRecording(const std::string& path)
{
    RecordingCheck check;
    RecordingReader reader(path);
    while (reader.next())
        ++check.events;
    check.error = reader.error();
    check.lastLineCutOff = reader.lastLineCutOff();
    return check;
}

// Returns 2 for an unreadable file, 1 for a divergence, else 0, also when the recording stops
// without its end.
int verifyRecording(const std::string& path, const Pictures& pictures, std::ostream& out)
{
    const RecordingCheck check = checkRecording(path);
    if (check.error) {
        tellCheckFailed(path, *check.error, out);
        return 2;
    }
    RecordingReader reader(path);
    ReplayedGame replay(reader, pictures);
    const AttachedPorts windows(replay.game.ports, replay.ports({}));
    NoWindows startup;
    replay.start(startup);
    replay.replayer.run();

    const Replayer& r = replay.replayer;
    if (!r.divergence().empty())
        out << path << ": parts from the recording " << r.divergence() << '\n';
    else if (!r.reachedEnd())
        out << path << ": the recording stops without its end (the game was killed or crashed)"
            << (check.lastLineCutOff ? "; its last line is cut off" : "") << '\n';
    // Time is counted from the recording's start: a clock gone from 5000 to 17340 prints 12.3 s.
    out << path << ": " << std::fixed << std::setprecision(1)
        << static_cast<double>(replay.scheduler.now() - reader.startClock()) / 1000.0 << " s of game time replayed, level "
        << replay.game.state.level << ", " << r.digestsCompared() << " digests compared, "
        << (r.divergence().empty() ? "all equal" : "the last one different") << '\n';
    return r.divergence().empty() ? 0 : 1;
}

} // namespace crumblet

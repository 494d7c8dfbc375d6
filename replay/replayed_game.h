#pragma once

#include "clock.h"
#include "game.h"
#include "random.h"
#include "replayer.h"
#include "scheduler.h"
#include "startup.h"
#include "status_window_state.h"

#include <string>
#include <vector>

namespace crumblet {

// A game put together as the program puts it, but with everything from outside taken from a
// recording: on a virtual clock that the replay moves.
class ReplayedGame {
public:
    ReplayedGame(RecordingReader& reader, const Pictures& pictures);

    // The windows that show the game, if any: the game reads the recording instead of them.
    Ports ports(Ports shown) { return replayer.replayed(shown); }
    // Creation and start-up with the recorded answers; `shown` loads the background for the eyes.
    void start(StartupWindows& windows, PictureReader shown = {});

    VirtualClock clock;
    Scheduler scheduler;
    Replayer replayer;
    LcgRandom random;
    StatusWindowState status;
    Game game;
};

// Checks a whole recording without replaying it: the first error, if any.
struct RecordingCheck {
    std::optional<RecordingError> error;
    bool lastLineCutOff = false;
    std::int64_t events = 0;
    int rulesRevision = 0; // the rules' revision it was made with
};
RecordingCheck checkRecording(const std::string& path);
// Why the file is not a readable recording: "FILE:LINE: reason", or "FILE: reason".
std::string refusal(const std::string& path, const RecordingError& error);
// Why a readable recording is not replayed unless forced: "recorded with rules revision N, this
// game plays revision M", or empty when it was made with this game's rules.
std::string otherRules(const RecordingCheck& check);

// Replays the recording as fast as it goes and compares every digest.
struct Verification {
    // 0 when everything recorded replays identically, 1 where the game parts from the recording
    // (or, unless forced, before replaying anything when it was made with other rules), 2 when the
    // file is not a readable recording.
    int status = 0;
    std::vector<std::string> lines; // a line for each problem, then the summary
    int digests = 0;
    std::int64_t gameMs = 0;
    int level = 0;
};
Verification verifyRecording(const std::string& path, const Pictures& pictures, bool force = false);

} // namespace crumblet

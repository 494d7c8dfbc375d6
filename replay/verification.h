#pragma once

#include "pictures.h"
#include "recording.h"

#include <cstdint>
#include <limits>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

namespace crumblet {

// Checks a whole recording without replaying it: the first error, if any. Anything but a regular
// file (a named pipe, a device) is refused before it is opened: reading one could wait for ever.
struct RecordingCheck {
    std::optional<RecordingError> error;
    bool lastLineCutOff = false;
    int rulesRevision = 0; // the rules' revision it was made with
};
RecordingCheck checkRecording(const std::string& path);
// Why the file is not a readable recording: "FILE:LINE: reason", or "FILE: reason".
std::string refusal(const std::string& path, const RecordingError& error);
// Why a readable recording is not replayed unless forced: "recorded with rules revision N, this
// game plays revision M", or empty when it was made with this game's rules.
std::string otherRules(const RecordingCheck& check);

// How a replay went, verified or shown in windows.
struct ReplayOutcome {
    std::string divergence; // where the game parted from the recording, or empty
    bool reachedEnd = false; // the recording's end line was replayed
    bool closed = false;     // the one watching closed the windows before the replay stopped
    int digests = 0;
    std::int64_t gameMs = 0; // game time replayed, up to where the replay stopped
    int level = 0;           // the level the game had where the replay stopped, as its windows showed it
};

// A recording verified, or shown in windows: both answer alike, from these.
struct Verification {
    // 0 when everything recorded replays identically, 1 where the game parts from the recording
    // (a digest that differs or that is missing where one is due, or, replayed to its end, no digest
    // at all to compare; or, unless forced, before replaying anything when it was made with other
    // rules), 2 when the file is not a readable recording.
    int status = 0;
    std::vector<std::string> lines; // a line for each problem, then, once replayed, the summary
    bool replay = false;            // the recording is to be replayed
    bool lastLineCutOff = false;
    int digests = 0;
    std::int64_t gameMs = 0;
    int level = 0;
};
// What is decided before replaying: a file that is no readable recording (2), or, unless forced,
// one made with other rules (1), each with its line. Else `replay` is set.
Verification beforeReplay(const std::string& path, bool force);
// What is decided once replayed: the status and a line for each problem, then the summary.
void judgeReplay(Verification& v, const std::string& path, const ReplayOutcome& replayed);

// Replays the recording as fast as it goes and compares every digest.
Verification verifyRecording(const std::string& path, const Pictures& pictures, bool force = false);
// The same, each line said on `out` after "crumblet: ": what `--verify` prints. Gives its status.
int reportVerification(const std::string& path, const Pictures& pictures, bool force, std::ostream& out);

// Replays the recording that `reader` has opened as fast as it goes, up to `gameMsLimit` of game
// time at most.
ReplayOutcome replayHeadless(RecordingReader& reader, const Pictures& pictures,
                             std::int64_t gameMsLimit = std::numeric_limits<std::int64_t>::max());

} // namespace crumblet

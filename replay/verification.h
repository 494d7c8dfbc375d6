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

// Replays the recording as fast as it goes and compares every digest.
struct Verification {
    // 0 when everything recorded replays identically, 1 where the game parts from the recording
    // (a digest that differs or that is missing where one is due, or no digest at all to compare;
    // or, unless forced, before replaying anything when it was made with other rules), 2 when the
    // file is not a readable recording.
    int status = 0;
    std::vector<std::string> lines; // a line for each problem, then the summary
    int digests = 0;
    std::int64_t gameMs = 0;
    int level = 0;
};
Verification verifyRecording(const std::string& path, const Pictures& pictures, bool force = false);
// The same, each line said on `out` after "crumblet: ": what `--verify` prints. Gives its status.
int reportVerification(const std::string& path, const Pictures& pictures, bool force, std::ostream& out);

// How a replay without windows went.
struct HeadlessReplay {
    std::string divergence; // where the game parted from the recording, or empty
    bool reachedEnd = false;
    int digests = 0;
    std::int64_t gameMs = 0;
    int level = 0;
};
// Replays the recording that `reader` has opened as fast as it goes, up to `gameMsLimit` of game
// time at most.
HeadlessReplay replayHeadless(RecordingReader& reader, const Pictures& pictures,
                              std::int64_t gameMsLimit = std::numeric_limits<std::int64_t>::max());

} // namespace crumblet

/*
 * Decides whether a recording still replays as it was made, and turns the result into a status and
 * report lines. beforeReplay() rejects unreadable files and, unless forced, those made with other
 * rules; replayHeadless() then plays the recording without windows, and judgeReplay() words the
 * outcome. Checking reads the file to its end, so the replay opens a reader of its own. Status 2
 * means unreadable, 1 parted or not verified, 0 no difference found.
 */
#include "verification.h"

#include "assembled_game.h"
#include "rules_revision.h"

#include <filesystem>
#include <iomanip>
#include <sstream>

namespace crumblet {
namespace {

class NoWindows final : public StartupWindows {
public:
    void showSplash() override {}
    void showDemonstrationLine() override {}
    void hideSplash() override {}
    void showStatus() override {}
};

} // namespace

RecordingCheck checkRecording(const std::string& path)
{
    RecordingCheck check;
    std::error_code ec;
    // Asked before opening, because opening a named pipe can block until something writes to it.
    // The error_code form does not throw, and a path that does not exist is not "other", so it
    // goes on to the reader.
    if (std::filesystem::is_other(std::filesystem::status(path, ec))) {
        check.error = RecordingError{0, "is not a regular file (a named pipe or a device), not a recording"};
        return check;
    }
    RecordingReader reader(path);
    // Drained for its side effects: an error or a cut-off last line can show up as late as the
    // last event.
    while (reader.next()) {
    }
    check.error = reader.error();
    check.lastLineCutOff = reader.lastLineCutOff();
    check.rulesRevision = reader.rulesRevision();
    return check;
}

std::string otherRules(const RecordingCheck& check)
{
    if (check.rulesRevision == kRulesRevision)
        return {};
    return "recorded with rules revision " + std::to_string(check.rulesRevision) + ", this game plays revision " +
           std::to_string(kRulesRevision);
}

std::string refusal(const std::string& path, const RecordingError& error)
{
    return path + (error.line > 0 ? ":" + std::to_string(error.line) : std::string()) + ": " + error.reason;
}

Verification beforeReplay(const std::string& path, bool force)
{
    Verification v;
    const RecordingCheck check = checkRecording(path);
    v.lastLineCutOff = check.lastLineCutOff;
    if (check.error) {
        v.status = 2;
        v.lines.push_back(refusal(path, *check.error));
        return v;
    }
    // The line about other rules is added even when forced, so a forced report still carries it
    // ahead of the replay's own lines.
    if (const std::string rules = otherRules(check); !rules.empty()) {
        v.lines.push_back(path + ": " + rules);
        if (!force) {
            v.status = 1;
            return v;
        }
    }
    v.replay = true;
    return v;
}

void judgeReplay(Verification& v, const std::string& path, const ReplayOutcome& r)
{
    v.digests = r.digests;
    v.gameMs = r.gameMs;
    v.level = r.level;
    // A verification that compared nothing has not verified anything; a replay its watcher closed
    // before that is judged on what it showed.
    const bool nothingCompared = v.digests == 0 && !r.closed;
    // Stopping early is not a failure in itself: without a divergence, one equal digest is enough
    // for 0, even with no end line. With no digests, 0 is left only to a replay that was closed.
    v.status = r.divergence.empty() && !nothingCompared ? 0 : 1;
    // Only the first reason that applies is reported, a divergence before all others.
    if (!r.divergence.empty())
        v.lines.push_back(path + ": parts from the recording " + r.divergence);
    else if (nothingCompared)
        v.lines.push_back(path + ": the recording holds no digest to compare the game with");
    else if (r.closed)
        v.lines.push_back(path + ": closed before the recording's end");
    else if (!r.reachedEnd)
        // A kill, a crash or a write that failed leave the same: what it holds, without its end.
        v.lines.push_back(path + ": the recording ends early, without its end line" +
                          (v.lastLineCutOff ? ", its last line cut off" : std::string()) +
                          " (the game was killed or crashed, or its recording could not be written whole)");
    std::ostringstream summary;
    // 62345 ms prints as 62.3 s.
    summary << path << ": " << std::fixed << std::setprecision(1) << static_cast<double>(v.gameMs) / 1000.0
            << " s of game time replayed, level " << v.level << ", " << v.digests << " digests compared"
            << (v.status == 0 ? ", all equal" : "");
    v.lines.push_back(summary.str());
}

Verification verifyRecording(const std::string& path, const Pictures& pictures, bool force)
{
    Verification v = beforeReplay(path, force);
    if (!v.replay)
        return v;
    RecordingReader reader(path);
    judgeReplay(v, path, replayHeadless(reader, pictures));
    return v;
}

int reportVerification(const std::string& path, const Pictures& pictures, bool force, std::ostream& out)
{
    const Verification v = verifyRecording(path, pictures, force);
    for (const std::string& line : v.lines)
        out << "crumblet: " << line << '\n';
    return v.status;
}

ReplayOutcome replayHeadless(RecordingReader& reader, const Pictures& pictures, std::int64_t gameMsLimit)
{
    ReplayedGame replay(reader, pictures);
    // Attached before start(), so that start-up already reads the window and cursor from the
    // recording; the empty ports mean nothing is shown.
    const AttachedPorts windows(replay.game().ports, replay.ports({}));
    Replayer& replayer = replay.replayer();
    const std::int64_t start = reader.startClock();
    // The limit is inclusive and counts from the recording's start: with 60000, a move to 60000 ms
    // after it is allowed, and one to 60001 closes the replay.
    replayer.setPace([start, gameMsLimit](std::int64_t time) { return time - start <= gameMsLimit; });
    ReplayOutcome outcome;
    bool stood = false;
    // Captures locals by reference and is called from within the replay, so it must not be used
    // after this function returns.
    const auto standing = [&] {
        outcome.gameMs = replay.scheduler().now() - start;
        outcome.level = replay.game().state.level;
        stood = true;
    };
    // Where it stops, perhaps inside a box whose handler then runs out: the game as it stood there.
    replayer.whenStopped(standing);
    NoWindows startup;
    replay.start(startup);
    replayer.run();
    // The replayer does not call whenStopped() when the pace refuses, so the figures are taken
    // here, with the clock still at the last time allowed.
    if (!stood) // stopped at the limit
        standing();
    outcome.closed = replayer.closed();
    outcome.divergence = replayer.divergence();
    outcome.reachedEnd = replayer.reachedEnd();
    outcome.digests = replayer.digestsCompared();
    return outcome;
}

} // namespace crumblet

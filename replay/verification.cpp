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
    if (std::filesystem::is_other(std::filesystem::status(path, ec))) {
        check.error = RecordingError{0, "is not a regular file (a named pipe or a device), not a recording"};
        return check;
    }
    RecordingReader reader(path);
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

Verification verifyRecording(const std::string& path, const Pictures& pictures, bool force)
{
    Verification v;
    const RecordingCheck check = checkRecording(path);
    if (check.error) {
        v.status = 2;
        v.lines.push_back(refusal(path, *check.error));
        return v;
    }
    if (const std::string rules = otherRules(check); !rules.empty()) {
        v.lines.push_back(path + ": " + rules);
        if (!force) {
            v.status = 1;
            return v;
        }
    }
    RecordingReader reader(path);
    const HeadlessReplay r = replayHeadless(reader, pictures);
    v.digests = r.digests;
    // A verification that compared nothing has not verified anything.
    v.status = r.divergence.empty() && v.digests > 0 ? 0 : 1;
    v.gameMs = r.gameMs;
    v.level = r.level;
    if (!r.divergence.empty())
        v.lines.push_back(path + ": parts from the recording " + r.divergence);
    else if (v.digests == 0)
        v.lines.push_back(path + ": the recording holds no digest to compare the game with");
    else if (!r.reachedEnd)
        v.lines.push_back(path + ": the recording stops without its end (the game was killed or crashed)" +
                          (check.lastLineCutOff ? "; its last line is cut off" : ""));
    std::ostringstream summary;
    summary << path << ": " << std::fixed << std::setprecision(1) << static_cast<double>(v.gameMs) / 1000.0
            << " s of game time replayed, level " << v.level << ", " << v.digests << " digests compared"
            << (v.status == 0 ? ", all equal" : "");
    v.lines.push_back(summary.str());
    return v;
}

int reportVerification(const std::string& path, const Pictures& pictures, bool force, std::ostream& out)
{
    const Verification v = verifyRecording(path, pictures, force);
    for (const std::string& line : v.lines)
        out << "crumblet: " << line << '\n';
    return v.status;
}

HeadlessReplay replayHeadless(RecordingReader& reader, const Pictures& pictures, std::int64_t gameMsLimit)
{
    AssembledGame replay(reader, pictures);
    const AttachedPorts windows(replay.game().ports, replay.ports({}));
    Replayer& replayer = replay.replayer();
    const std::int64_t start = reader.startClock();
    replayer.setPace([start, gameMsLimit](std::int64_t time) { return time - start <= gameMsLimit; });
    NoWindows startup;
    replay.start(startup);
    replayer.run();
    return {replayer.divergence(), replayer.reachedEnd(), replayer.digestsCompared(), replay.scheduler().now() - start,
            replay.game().state.level};
}

} // namespace crumblet

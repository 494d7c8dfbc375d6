// The golden recordings, beyond what the program's --verify of them shows, and the headers a replay
// refuses.
#include "assembled_game.h"
#include "case_names.h"
#include "game_fixture.h"
#include "every_tick_replay.h"
#include "golden_coverage.h"
#include "golden_set.h"
#include "test_pictures.h"
#include "verification.h"
#include "rules_revision.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <fstream>
#include <sstream>

namespace crumblet {
namespace test {
void PrintTo(const GoldenRecording& g, std::ostream* os) { *os << g.file; }
} // namespace test

namespace {

std::string goldenPath(const test::GoldenRecording& golden)
{
    return std::string(CRUMBLET_GOLDEN_DIR) + "/" + golden.file;
}

const std::string kGolden = goldenPath(test::kGoldenSet[0]);

std::string goldenText()
{
    std::ostringstream text;
    text << std::ifstream(kGolden).rdbuf();
    return text.str();
}

class GoldenRecording : public ::testing::TestWithParam<test::GoldenRecording> {};

// Whichever settled ticks a build skips, a golden recording replays to the same digests: a change
// to the skipping never needs it written again.
TEST_P(GoldenRecording, ReplaysAlikeWithEveryTickRunAndWithSettledTicksSkipped)
{
    const std::string path = goldenPath(GetParam());
    const Pictures pictures = test::makeTestPictures();
    const Verification skipping = verifyRecording(path, pictures);
    ASSERT_EQ(skipping.status, 0) << skipping.lines.front();
    const test::EveryTickReplay everyTick = test::replayWithEveryTick(path, pictures);
    EXPECT_EQ(everyTick.divergence, "");
    EXPECT_TRUE(everyTick.reachedEnd);
    EXPECT_EQ(everyTick.digests, skipping.digests);
    EXPECT_GT(skipping.digests, GetParam().gameMs / 1000 * 4 / 5);
}

TEST_P(GoldenRecording, IsOfTheRulesRevisionTheGamePlays)
{
    const RecordingReader reader(goldenPath(GetParam()));
    ASSERT_FALSE(reader.error()) << reader.error()->reason;
    EXPECT_EQ(reader.rulesRevision(), kRulesRevision)
        << (reader.rulesRevision() < kRulesRevision
                ? "the rules' revision was raised: write the golden recording again (target golden-recording)"
                : "the golden recording is newer than the rules: raise kRulesRevision in game/rules_revision.h");
}

INSTANTIATE_TEST_SUITE_P(Set, GoldenRecording, ::testing::ValuesIn(test::kGoldenSet), test::PrintedName());

// Together the golden recordings go through every subsystem of the rules; one written again after a
// change of the rules must not quietly stop guarding one.
TEST(GoldenSet, GoesThroughEverySubsystem)
{
    const Pictures pictures = test::makeTestPictures();
    std::array<int, test::kCoveredNames.size()> seen{};
    for (const auto& golden : test::kGoldenSet) {
        const test::Coverage coverage = test::replayCoverage(goldenPath(golden), pictures);
        EXPECT_EQ(coverage.divergence, "") << golden.file;
        EXPECT_TRUE(coverage.reachedEnd) << golden.file;
        for (std::size_t i = 0; i < seen.size(); ++i)
            seen[i] += coverage.seen[i];
    }
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_GT(seen[i], 0) << "the golden recordings no longer cover " << test::kCoveredNames[i];
}

// The boxes a replay shows: each with the icon the game gave it, the refusals the stop icon.
class IconsShown final : public Replayer::BoxesShown {
public:
    void open(const std::string& kind, BoxIcon icon, const Text& caption, const Text&) override
    {
        if (kind == "message")
            (caption.japanese() == "ERROR" ? refusals : others).push_back(icon);
    }
    void close() override {}
    std::vector<BoxIcon> refusals, others;
};

TEST(GoldenSet, AReplayShowsEachBoxWithTheIconTheGameGaveIt)
{
    IconsShown shown;
    for (const auto& golden : test::kGoldenSet) {
        const Pictures pictures = test::makeTestPictures();
        RecordingReader reader(goldenPath(golden));
        ReplayedGame replay(reader, pictures);
        const AttachedPorts windows(replay.game().ports, replay.ports({}));
        replay.replayer().showBoxes(shown);
        test::RecordingStartupWindows startup;
        replay.start(startup);
        replay.replayer().run();
        EXPECT_TRUE(replay.replayer().reachedEnd()) << golden.file;
    }
    ASSERT_FALSE(shown.refusals.empty());
    ASSERT_FALSE(shown.others.empty()); // the level clears
    EXPECT_EQ(shown.refusals, std::vector<BoxIcon>(shown.refusals.size(), BoxIcon::Error));
    EXPECT_EQ(shown.others, std::vector<BoxIcon>(shown.others.size(), BoxIcon::Information));
}

struct Header {
    const char* name;
    std::string from; // a line of the golden recording's header
    std::string to;   // and what it becomes
    bool force;
    int status;
    std::string line; // the first line --verify prints, after the file's name
    bool replayed;
};

void PrintTo(const Header& h, std::ostream* os) { *os << h.name; }

class RecordingHeader : public ::testing::TestWithParam<Header> {};

// Before anything is replayed, the header says whether this game can tell the recording apart from
// a broken game: a format it does not read is no recording of it, and other rules part by design.
TEST_P(RecordingHeader, IsAnsweredBeforeAnythingIsReplayed)
{
    const Header& h = GetParam();
    std::string text = goldenText();
    const std::size_t at = text.find(h.from);
    ASSERT_NE(at, std::string::npos) << h.from;
    text.replace(at, h.from.size(), h.to);
    const test::TempFolder folder;
    const std::string path = (folder.path() / "game.rec").string();
    std::ofstream(path) << text;

    const Verification v = verifyRecording(path, test::makeTestPictures(), h.force);
    EXPECT_EQ(v.status, h.status);
    ASSERT_FALSE(v.lines.empty());
    EXPECT_EQ(v.lines.front(), path + h.line);
    EXPECT_EQ(v.digests > 0, h.replayed);
}

const std::string kRules = "\nrules " + std::to_string(kRulesRevision) + "\n";
const std::string kOtherRules = "\nrules " + std::to_string(kRulesRevision + 1) + "\n";
const std::string kOtherRulesSaid = ": recorded with rules revision " + std::to_string(kRulesRevision + 1) +
                                    ", this game plays revision " + std::to_string(kRulesRevision);

INSTANTIATE_TEST_SUITE_P(
    Headers, RecordingHeader,
    ::testing::Values(
        Header{"this game's", kRules, kRules, false, 0, ": 268.8 s of game time replayed, level 1, 270 digests compared, all equal", true},
        Header{"older format", "crumblet-recording 4\n", "crumblet-recording 3\n", false, 2,
               ":1: is in recording format 3, older than this game reads (4)", false},
        Header{"newer format", "crumblet-recording 4\n", "crumblet-recording 5\n", false, 2,
               ":1: is in recording format 5, newer than this game reads (4)", false},
        Header{"other revision", kRules, kOtherRules, false, 1, kOtherRulesSaid, false},
        Header{"other revision forced", kRules, kOtherRules, true, 0, kOtherRulesSaid, true},
        Header{"missing revision", kRules, "\n", false, 2, ":3: has no rules revision line", false}),
    test::PrintedName());

// A golden recording damaged as a file may be: what --verify answers, and where the replay stops.
struct Damage {
    const char* name;
    std::function<std::string(std::string)> damage;
    int status;
    std::string said;       // held by the first line --verify prints
    std::int64_t stopsBy;   // the replay runs no further in game time (ms)
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

std::string withoutLines(std::string text, const std::string& holding, int only = -1)
{
    std::string out;
    std::istringstream lines(text);
    int seen = 0;
    for (std::string line; std::getline(lines, line);)
        if (line.find(holding) == std::string::npos || (only >= 0 && seen++ != only))
            out += line + '\n';
    return out;
}

class DamagedRecording : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedRecording, PartsWhereItIsDamagedOrVerifiesAsItWas)
{
    const Damage& d = GetParam();
    const test::TempFolder folder;
    const std::string path = (folder.path() / "game.rec").string();
    std::ofstream(path, std::ios::binary) << d.damage(goldenText());

    const Verification v = verifyRecording(path, test::makeTestPictures());
    EXPECT_EQ(v.status, d.status);
    ASSERT_FALSE(v.lines.empty());
    EXPECT_NE(v.lines.front().find(d.said), std::string::npos) << v.lines.front();
    EXPECT_LE(v.gameMs, d.stopsBy);
}

// A game ended inside a level-clear box: the summary names the level the box clears, the one the
// game showed, though the rules had counted on before the box opened.
TEST(CutRecording, NamesTheLevelTheGameShowedInsideAClearBox)
{
    std::ifstream golden(goldenPath(test::kGoldenSet[1]));
    std::string cut;
    bool inside = false;
    for (std::string line; std::getline(golden, line);) {
        cut += line + '\n';
        inside = inside || line.find(" open message =レベル27クリア") != std::string::npos;
        if (inside && line.find(" digest ") != std::string::npos)
            break;
    }
    ASSERT_TRUE(inside);
    const test::TempFolder folder;
    const std::string path = (folder.path() / "game.rec").string();
    std::ofstream(path) << cut;
    const Verification v = verifyRecording(path, test::makeTestPictures());
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.level, 27);
    ASSERT_FALSE(v.lines.empty());
    EXPECT_NE(v.lines.back().find(", level 27, "), std::string::npos) << v.lines.back();
}

const std::string kNoDigest = "the recording has no digest for the second from ";

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedRecording,
    ::testing::Values(
        // Nothing compared is nothing verified: it parts once the first second is over.
        Damage{"no digests", [](std::string text) { return withoutLines(text, " digest "); }, 1,
               ": parts from the recording at 1734 ms, line 14: " + kNoDigest + "1234 ms, where the game would run on to 1784 ms",
               500},
        // The 100th, taken at 100,235 ms; the next second's is still there.
        Damage{"a due digest missing in the middle", [](std::string text) { return withoutLines(text, " digest ", 99); }, 1,
               ": parts from the recording at 100734 ms, line 783: " + kNoDigest + "100234 ms, where the game would run on to 100784 ms",
               99'500},
        // Cut after the prompt opened, and one line at a time some three years on.
        Damage{"a far time",
               [](std::string text) {
                   std::size_t at = 0;
                   for (int line = 0; line < 12; ++line)
                       at = text.find('\n', at) + 1;
                   return text.substr(0, at) + "99999999999 - input FormKeyDown 100\n";
               },
               1, kNoDigest + "2234 ms", 1'500},
        Damage{"CRLF line ends",
               [](std::string text) {
                   std::string out;
                   for (const char c : text)
                       out += c == '\n' ? std::string("\r\n") : std::string(1, c);
                   return out;
               },
               0, ": 268.8 s of game time replayed, level 1, 270 digests compared, all equal", 268'800},
        // The first digest as format 3 computed it, in a recording that says it is of format 4.
        Damage{"a digest of the older format",
               [](std::string text) { return text.replace(text.find("e8f8274a0c4a3f5b"), 16, "73c5a3b1fbbd9a39"); }, 1,
               ": parts from the recording at 1235 ms, line 10: the game's state differs from the recording's (digest "
               "e8f8274a0c4a3f5b, recorded 73c5a3b1fbbd9a39)",
               1},
        Damage{"no digest at all, and its end before the first second",
               [](std::string text) { return withoutLines(text.substr(0, text.find("1284 -")), " digest ") + "1240 - end\n"; }, 1,
               ": the recording holds no digest to compare the game with", 6}),
    test::PrintedName());

} // namespace
} // namespace crumblet

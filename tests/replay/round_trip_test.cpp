#include "recorded_play.h"

#include "case_names.h"
#include "every_tick_replay.h"
#include "assembled_game.h"
#include "game_fixture.h"
#include "temp_folder.h"
#include "test_pictures.h"
#include "verification.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace crumblet {
namespace {

#ifdef CRUMBLET_SHORT_SOAK
constexpr std::int64_t kShare = 8; // the sanitizers run everything some ten times slower
#else
constexpr std::int64_t kShare = 1;
#endif

std::string textOf(const std::filesystem::path& path)
{
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

// Twelve seconds of a game with these inputs at these times.
void playScripted(const std::string& path, std::vector<std::pair<std::int64_t, Input>> script)
{
    test::RecordedPlayOptions options;
    options.gameMs = 12'000;
    options.script = std::move(script);
    test::playRecorded(path, options);
}

struct Played {
    const char* name;
    std::uint32_t seed;
    int startLevel;
    std::int64_t minutes;
    int reached; // the level reached at least: level clears held open for a while on the way
};

void PrintTo(const Played& p, std::ostream* os) { *os << p.name; }

class RoundTrip : public ::testing::TestWithParam<Played> {
protected:
    test::TempFolder folder;
    Pictures pictures = test::makeTestPictures();
};

// An hour of random play in all, from level 1 and from level 2,500 (where every frame and tick
// weighs more): every digest of the replay matches the recorded one, from the prompt's answer to
// the end.
TEST_P(RoundTrip, EveryDigestOfTheReplayMatchesTheRecording)
{
    const std::string path = (folder.path() / "game.rec").string();
    test::RecordedPlayOptions options;
    options.seed = GetParam().seed;
    options.gameMs = GetParam().minutes * 60'000 / kShare;
    options.startLevel = GetParam().startLevel;
    const test::RecordedPlay play = test::playRecorded(path, options);
    // More than an input a second, more than a late tick every ten.
    EXPECT_GT(play.inputs, play.gameMs / 1000);
    EXPECT_GT(play.boxes, 1);
    EXPECT_GT(play.lateTicks, play.gameMs / 10'000);
    EXPECT_GE(play.level, GetParam().reached);

    const Verification v = verifyRecording(path, pictures);
    EXPECT_EQ(v.status, 0) << joined(v.lines);
    EXPECT_EQ(v.lines.size(), 1u) << joined(v.lines);
    // The recording holds no trace of which settled ticks the game skipped.
    const test::EveryTickReplay everyTick = test::replayWithEveryTick(path, pictures);
    EXPECT_EQ(everyTick.divergence, "");
    EXPECT_EQ(everyTick.digests, v.digests);
    EXPECT_EQ(v.gameMs, play.gameMs);
    EXPECT_EQ(v.level, play.level);
    EXPECT_GE(v.digests, play.gameMs / 1000);
    // Some ten minutes of play stay well under a megabyte.
    const auto bytes = std::filesystem::file_size(path);
    EXPECT_LT(static_cast<double>(bytes) * 600'000.0 / static_cast<double>(play.gameMs), 500'000.0) << bytes << " bytes";
}

INSTANTIATE_TEST_SUITE_P(Games, RoundTrip,
                         ::testing::Values(Played{"from level 1", 19, 1, 45, 2}, Played{"from level 2500", 14, 2500, 15, 2500}),
                         test::PrintedName());

// A short game with a walk and a jump at known times.
class ChangedRecording : public ::testing::Test {
protected:
    void SetUp() override
    {
        playScripted(original.string(), {{5'000, {Handler::SpeedButton3MouseDown}},
                                         {5'400, {Handler::SpeedButton3MouseUp}},
                                         {7'000, {Handler::SpeedButton2MouseDown}},
                                         {7'600, {Handler::SpeedButton2MouseUp}}});
        ASSERT_EQ(verifyRecording(original.string(), pictures).status, 0);
        text = textOf(original);
    }

    // The recording with one line changed.
    Verification verifyWith(const std::string& from, const std::string& to)
    {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        std::string edited = text;
        edited.replace(at, from.size(), to);
        std::ofstream(changed) << edited;
        return verifyRecording(changed.string(), pictures);
    }

    // The line of the first event of the kind, and the same line with its time moved by ms.
    std::pair<std::string, std::string> moved(const std::string& event, int ms) const
    {
        const std::size_t at = text.find(event);
        const std::size_t begin = text.rfind('\n', at) + 1;
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(begin, end - begin);
        const std::size_t space = line.find(' ');
        return {'\n' + line + '\n', '\n' + std::to_string(std::stoll(line.substr(0, space)) + ms) + line.substr(space) + '\n'};
    }

    test::TempFolder folder;
    Pictures pictures = test::makeTestPictures();
    std::filesystem::path original = folder.path() / "game.rec";
    std::filesystem::path changed = folder.path() / "changed.rec";
    std::string text;
};

TEST_F(ChangedRecording, AWalkStartedAMillisecondLaterIsToldApart)
{
    const auto [line, later] = moved("input SpeedButton3MouseDown", 1);
    const Verification v = verifyWith(line, later);
    EXPECT_EQ(v.status, 1) << joined(v.lines);
    EXPECT_NE(v.lines.front().find("parts from the recording at"), std::string::npos) << joined(v.lines);
}

TEST_F(ChangedRecording, AnotherAnswerToThePromptIsToldApart)
{
    const Verification v = verifyWith(" close =1\n", " close =2\n");
    EXPECT_EQ(v.status, 1) << joined(v.lines);
}

TEST_F(ChangedRecording, AnInputTheGameDidNotHaveIsToldApartWhereItComes)
{
    const std::string line = moved("input SpeedButton2MouseUp", 0).first;
    const std::string walk = line.substr(0, line.find(" input ")) + " input SpeedButton3MouseDown\n";
    const Verification v = verifyWith(line, line + walk.substr(1));
    EXPECT_EQ(v.status, 1) << joined(v.lines);
}

TEST_F(ChangedRecording, ARecordingCutShortReplaysUpToWhereItStops)
{
    const std::size_t cut = text.find("input SpeedButton2MouseUp");
    std::ofstream(changed) << text.substr(0, cut + 10);
    const Verification v = verifyRecording(changed.string(), pictures);
    EXPECT_EQ(v.status, 0) << joined(v.lines);
    ASSERT_EQ(v.lines.size(), 2u) << joined(v.lines);
    EXPECT_EQ(v.lines[0], changed.string() + ": the recording ends early, without its end line, its last line cut off "
                                             "(the game was killed or crashed, or its recording could not be written whole)");
    EXPECT_GE(v.gameMs, 7'000);
    EXPECT_LT(v.gameMs, 8'000);
}

// The shop opened from the status window and closed with its close button, twice: the replay ends
// with it hidden as the game did, and a replay that kept it on screen is told apart.
TEST(ShopClosedTwice, TheReplayEndsWithTheShopHidden)
{
    const test::TempFolder folder;
    const std::string path = (folder.path() / "game.rec").string();
    playScripted(path, {{5'000, {Handler::it7Click}},
                        {6'000, {Handler::ShopFormHide}},
                        {7'000, {Handler::it7Click}},
                        {8'000, {Handler::ShopFormHide}}});
    const std::string text = textOf(path);
    ASSERT_NE(text.find("input Form2.FormShow\n"), text.rfind("input Form2.FormShow\n")) << "shown twice";

    const Pictures pictures = test::makeTestPictures();
    RecordingReader reader(path);
    ReplayedGame replay(reader, pictures);
    const AttachedPorts windows(replay.game().ports, replay.ports({}));
    test::RecordingStartupWindows startup;
    replay.start(startup);
    replay.replayer().run();
    EXPECT_EQ(replay.replayer().divergence(), "");
    EXPECT_TRUE(replay.replayer().reachedEnd());
    EXPECT_FALSE(replay.game().shop.window.visible.get());

    // The same game where the second close never came: the digest covers the shop's visibility.
    const std::size_t lastHide = text.rfind("input Form2.FormHide\n");
    const std::size_t lineStart = text.rfind('\n', lastHide) + 1;
    std::string kept = text;
    kept.erase(lineStart, text.find('\n', lastHide) + 1 - lineStart);
    const std::string changed = (folder.path() / "kept.rec").string();
    std::ofstream(changed) << kept;
    const Verification v = verifyRecording(changed, pictures);
    EXPECT_EQ(v.status, 1) << joined(v.lines);
    EXPECT_NE(v.lines.front().find("state differs"), std::string::npos) << joined(v.lines);
}

} // namespace
} // namespace crumblet

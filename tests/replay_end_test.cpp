// The end of a replay shown in windows: where the recording ends inside a box, the handler that
// opened it stands where it waits while the windows show the game, and runs out only afterwards.
#include "assembled_game.h"
#include "game_fixture.h"
#include "recorded_play.h"
#include "replay_stack.h"
#include "state_digest.h"
#include "temp_folder.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace crumblet {
namespace {

struct Destroyed {
    bool& flag;
    ~Destroyed() { flag = true; }
};

TEST(ReplayStack, LeavingReturnsFromRunWithTheRestLeftStandingUntilFinished)
{
    std::vector<std::string> done;
    bool destroyed = false;
    ReplayStack* self = nullptr;
    ReplayStack stack([&] {
        const Destroyed local{destroyed};
        const auto handler = [&] {
            done.emplace_back("before");
            self->leave();
            done.emplace_back("after");
        };
        handler();
    });
    self = &stack;
    stack.run();
    EXPECT_EQ(done, std::vector<std::string>{"before"});
    EXPECT_FALSE(destroyed) << "what stands on the replay's stack is kept while it waits";
    stack.leave(); // outside the replay: nothing to leave
    stack.finish();
    EXPECT_EQ(done, (std::vector<std::string>{"before", "after"}));
    EXPECT_TRUE(destroyed);
}

TEST(ReplayStack, AnExceptionOfTheReplayReachesItsCaller)
{
    ReplayStack stack([] { throw std::runtime_error("broken"); });
    EXPECT_THROW(stack.run(), std::runtime_error);
}

class WatchedBoxes final : public Replayer::BoxesShown {
public:
    void open(const std::string&, BoxIcon, const std::string& caption, const std::string&) override
    {
        shown.push_back(caption);
    }
    void close() override { shown.pop_back(); }
    std::vector<std::string> shown;
};

// The recording at path cut in the middle of the first box that stays open over ticks; empty if it
// has none.
std::string cutInsideABox(const std::string& path, const std::string& cut)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    for (std::size_t open = 0; open < lines.size(); ++open) {
        if (lines[open].find(" - open message ") == std::string::npos)
            continue;
        std::size_t close = open + 1;
        while (close < lines.size() && lines[close].find(" - close ") == std::string::npos)
            ++close;
        if (close >= lines.size() || close - open < 4)
            continue;
        std::ofstream out(cut);
        for (std::size_t i = 0; i < open + (close - open) / 2; ++i)
            out << lines[i] << '\n';
        return lines[open];
    }
    return {};
}

TEST(ReplayEnd, InsideABoxTheBoxStaysOpenAndItsHandlerWaits)
{
    const test::TempFolder folder;
    const std::string whole = (folder.path() / "game.rec").string();
    const std::string cut = (folder.path() / "cut.rec").string();
    std::string box;
    for (std::uint32_t seed = 1; box.empty() && seed < 20; ++seed) {
        test::RecordedPlayOptions options;
        options.seed = seed;
        test::playRecorded(whole, options);
        box = cutInsideABox(whole, cut);
    }
    ASSERT_FALSE(box.empty()) << "no recorded game held a box open over ticks";

    const Pictures pictures = test::makeTestPictures();
    RecordingReader reader(cut);
    AssembledGame replay(reader, pictures);
    const AttachedPorts windows(replay.game().ports, replay.ports({}));
    Replayer& replayer = replay.replayer();
    WatchedBoxes boxes;
    replayer.showBoxes(boxes);
    test::RecordingStartupWindows startup;
    ReplayStack stack([&] {
        replay.start(startup);
        replayer.run();
    });
    int stops = 0;
    std::vector<std::string> openAtStop;
    std::uint64_t digestAtStop = 0;
    replayer.whenStopped([&] {
        ++stops;
        openAtStop = boxes.shown;
        digestAtStop = stateDigest(replay.game());
        stack.leave();
    });
    stack.run();

    EXPECT_EQ(stops, 1);
    EXPECT_EQ(replayer.divergence(), "") << box;
    EXPECT_FALSE(replayer.reachedEnd());
    ASSERT_EQ(openAtStop.size(), 1u) << "stopped inside the box " << box;
    EXPECT_EQ(boxes.shown, openAtStop) << "the box stays open";
    EXPECT_EQ(stateDigest(replay.game()), digestAtStop) << "nothing ran on once the replay stopped";

    // Once the windows are closed the handler runs out, answered nothing, the clock standing.
    const std::int64_t now = replay.scheduler().now();
    stack.finish();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(replay.scheduler().now(), now);
}

} // namespace
} // namespace crumblet

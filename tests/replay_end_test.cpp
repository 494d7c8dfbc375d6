// The end of a replay shown in windows: where the recording ends inside a box, the handler that
// opened it stands where it waits while the windows show the game (the program waits for the main
// window's close inside the stop's call), and runs out only afterwards, reading nothing more.
#include "assembled_game.h"
#include "game_fixture.h"
#include "recorded_play.h"
#include "replay_pace.h"
#include "state_digest.h"
#include "temp_folder.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <fstream>
#include <string>
#include <vector>

namespace crumblet {
namespace {

class WatchedBoxes final : public Replayer::BoxesShown {
public:
    void open(const std::string&, BoxIcon, const Text& caption, const Text&) override
    {
        shown.push_back(caption.japanese());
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
    ReplayedGame replay(reader, pictures);
    const AttachedPorts windows(replay.game().ports, replay.ports({}));
    Replayer& replayer = replay.replayer();
    WatchedBoxes boxes;
    replayer.showBoxes(boxes);
    test::RecordingStartupWindows startup;

    // The program's wait where the replay stops: its main window closed a moment later.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "replay_end_test";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QWidget mainWindow;
    mainWindow.show();
    ReplayPace pace(replay.scheduler().now(), mainWindow);
    int stops = 0;
    std::vector<std::string> openWhileWaiting;
    std::uint64_t digestAtStop = 0, digestWhileWaiting = 0;
    std::int64_t clockAtStop = 0;
    replayer.whenStopped([&] {
        ++stops;
        digestAtStop = stateDigest(replay.game());
        clockAtStop = replay.scheduler().now();
        QTimer::singleShot(100, &mainWindow, [&] {
            openWhileWaiting = boxes.shown;
            digestWhileWaiting = stateDigest(replay.game());
            mainWindow.close();
        });
        pace.waitForClose();
    });
    replay.start(startup);
    replayer.run();

    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(pace.closed());
    EXPECT_EQ(replayer.divergence(), "") << box;
    EXPECT_FALSE(replayer.reachedEnd());
    ASSERT_EQ(openWhileWaiting.size(), 1u) << "stopped inside the box " << box;
    EXPECT_EQ(digestWhileWaiting, digestAtStop) << "nothing ran on while the replay waited";
    // Once the main window is closed the handler runs out, answered nothing, the clock standing.
    EXPECT_EQ(boxes.shown, openWhileWaiting) << "the box was never answered";
    EXPECT_EQ(replay.scheduler().now(), clockAtStop);
}

} // namespace
} // namespace crumblet

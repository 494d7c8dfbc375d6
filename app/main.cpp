// Crumblet: start-up. Creates the windows, asks for the start level and runs the game; or records
// the game as it goes, verifies a recording, or shows one.
#include "command_line.h"
#include "game.h"
#include "main_window.h"
#include "picture_file.h"
#include "qt_cursor.h"
#include "picture_resources.h"
#include "platform.h"
#include "player_input.h"
#include "qt_dialogs.h"
#include "qt_time.h"
#include "recorder.h"
#include "replay_pace.h"
#include "replayed_game.h"
#include "shop_window.h"
#include "splash_window.h"
#include "startup.h"
#include "status_window.h"

#include <QApplication>

#include <filesystem>
#include <iostream>
#include <optional>

using namespace crumblet;

namespace {

// The toolkit's part of start-up.
class QtStartupWindows final : public StartupWindows {
public:
    QtStartupWindows(StatusWindow& status, SplashWindow& splash) : status_(status), splash_(splash) {}

    void showSplash() override { splash_.show(); } // which places the windows
    void showDemonstrationLine() override { splash_.showDemonstrationLine(); }
    void hideSplash() override { splash_.hide(); }
    void showStatus() override { status_.show(); }

private:
    StatusWindow& status_;
    SplashWindow& splash_;
};

void startToolkit()
{
    QApplication::setApplicationName(QStringLiteral("Crumblet")); // also the windows' class on X11
    QGuiApplication::setDesktopFileName(QStringLiteral("org.crumblet.Crumblet")); // docks match it to its launcher
    QApplication::setQuitOnLastWindowClosed(false);
    useGameFont();
    useDetectableAutoRepeat();
}

int play(int argc, char** argv, const std::string& recordTo)
{
    std::optional<RecordingWriter> writer;
    if (!recordTo.empty()) {
        writer.emplace(recordTo, programVersion());
        if (!writer->ok()) {
            std::cerr << "crumblet: cannot write the recording " << recordTo << ": " << writer->error() << '\n';
            return 2;
        }
    }
    preferX11Display();
    QApplication app(argc, argv);
    startToolkit();

    QtClock clock;
    Scheduler scheduler(clock);
    std::optional<Recorder> recorder;
    if (writer)
        recorder.emplace(*writer, scheduler);
    LcgRandom random([&recorder] { return recorder ? recorder->seed(clockSeed) : clockSeed(); });
    QtDialogs dialogs(scheduler);
    const Pictures pictures = loadPictures();
    StatusWindowState statusState;

    Game game(scheduler, random, dialogs, statusState, pictures);
    if (recorder)
        recorder->attach(game);
    QtPump pump(scheduler); // after the game's timers exist, so its first wait is theirs
    MainWindow form1(game.state, game.runInput());
    ShopWindow form2(game.shop.window, game.runInput());
    StatusWindow form3(statusState, game.runInput());
    SplashWindow form4(form1, form3);
    QtCursor cursor;
    const Ports shown{&form1, &cursor, &form2};
    const AttachedPorts windows(game.ports, recorder ? recorder->recorded(shown) : shown);
    // Once every window exists: a failed load's error box runs the timers, and they reach the windows.
    game.FormCreate(recorder ? recorder->background(readBitmapFile) : PictureReader(readBitmapFile));

    QtStartupWindows startup(form3, form4);
    const bool marker = demonstrationMarkerPresent(std::filesystem::current_path());
    startGame(game, startup, recorder ? recorder->marker(marker) : marker);
    form1.show();
    const int exitCode = QApplication::exec();
    if (recorder)
        recorder->finish();
    return exitCode;
}

// The recorded game in the game's windows, at the recorded pace; they take no input.
int replay(int argc, char** argv, const std::string& path, bool force)
{
    const RecordingCheck check = checkRecording(path);
    if (check.error) {
        std::cerr << "crumblet: " << refusal(path, *check.error) << '\n';
        return 2;
    }
    if (const std::string rules = otherRules(check); !rules.empty()) {
        std::cerr << "crumblet: " << path << ": " << rules << '\n';
        if (!force)
            return 1;
    }
    preferX11Display();
    QApplication app(argc, argv);
    startToolkit();

    RecordingReader reader(path);
    const Pictures pictures = loadPictures();
    ReplayedGame replayed(reader, pictures);
    Game& game = replayed.game;
    const RunInput noInput = [](const Input&) {};
    MainWindow form1(game.state, noInput);
    ShopWindow form2(game.shop.window, noInput);
    StatusWindow form3(replayed.status);
    SplashWindow form4(form1, form3);
    const AttachedPorts windows(game.ports, replayed.ports({&form1, nullptr, &form2}));
    ReplayPace pace(reader.startClock());
    replayed.replayer.setPace([&pace](std::int64_t time) { return pace.waitUntil(time); });
    QtReplayedBoxes boxes;
    replayed.replayer.showBoxes(boxes);

    QtStartupWindows startup(form3, form4);
    replayed.start(startup, readBitmapFile);
    form1.show();
    // Where it stops, the windows show the last state until they are closed.
    replayed.replayer.run();
    if (!replayed.replayer.divergence().empty()) {
        std::cerr << "crumblet: " << path << ": parts from the recording " << replayed.replayer.divergence() << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const CommandLine line = readCommandLine(argc, argv);
    if (line.exitCode)
        return *line.exitCode;
    if (!line.verify.empty()) {
        const Verification v = verifyRecording(line.verify, loadPictures(), line.force);
        for (const std::string& text : v.lines)
            std::cout << text << '\n';
        return v.status;
    }
    if (!line.replay.empty())
        return replay(argc, argv, line.replay, line.force);
    return play(argc, argv, line.record);
}

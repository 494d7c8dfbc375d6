// The program's ways to run: the game played live (recorded unless the player said not to), a
// recording verified without a display, or shown in the game's windows. The game itself is put
// together by LiveGame or ReplayedGame; here the toolkit's windows are made around it.
#include "run_modes.h"

#include "assembled_game.h"
#include "crash_note.h"
#include "flight_recorder.h"
#include "key_focus_guard.h"
#include "language.h"
#include "main_window.h"
#include "manette_controllers.h"
#include "picture_file.h"
#include "picture_resources.h"
#include "platform.h"
#include "qt_cursor.h"
#include "qt_dialogs.h"
#include "qt_time.h"
#include "record_target.h"
#include "replay_pace.h"
#include "shop_window.h"
#include "splash_window.h"
#include "startup.h"
#include "status_window.h"
#include "termination_signals.h"
#include "verification.h"
#include "window_system.h"

#include <QApplication>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>

namespace crumblet {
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
    useSystemLanguage(); // before any window is built
    useGameFont();
    useDetectableAutoRepeat();
}

} // namespace

int play(int argc, char** argv, const CommandLine& line)
{
    const std::unique_ptr<QApplication> app = openDisplay(argc, argv);
    startToolkit();
    TerminationSignals ending([](int signal) { QCoreApplication::exit(kExitBySignal + signal); });
    // Once the toolkit runs: a program that cannot show its windows leaves no recording. The file
    // asked for is decided on again as it is opened: it may have changed since the first look.
    std::unique_ptr<RecordingWriter> recording;
    if (!line.record.empty()) {
        const RecordTarget target = openRecordTarget(line.record, line.force);
        if (!target.file) {
            std::cerr << "crumblet: " << target.refusal << '\n';
            return kExitRefused;
        }
        recording = std::make_unique<RecordingWriter>(target.file, line.record, programVersion());
    } else if (!line.noRecord) {
        recording = openFlightRecording(recordingsFolder(), programVersion(), std::chrono::system_clock::now());
    }

    const std::string recordingPath = recording ? recording->path() : std::string();
    if (recording)
        nameRecordingOnCrash(recordingPath);
    QtClock clock;
    const Pictures pictures = loadPictures();
    KeyFocusGuard keys; // the boxes' and the shop's
    LiveGame assembled({clock,
                        [&recordingPath, &keys](Scheduler& scheduler) {
                            return std::make_unique<QtDialogs>(scheduler, keys, recordingPath);
                        },
                        clockSeed, readBitmapFile, demonstrationMarkerPresent(std::filesystem::current_path()),
                        recording.get()},
                       pictures);
    Game& game = assembled.game();
    QtPump pump(assembled.scheduler()); // after the game's timers exist, so its first wait is theirs
    MainWindow form1(game.state, game.runInput());
    ShopWindow form2(game.shop.window, game.runInput());
    keys.guard(form2);
    StatusWindow form3(assembled.status(), game.runInput());
    SplashWindow form4(form1, form3);
    QtCursor cursor;
    const AttachedPorts windows(game.ports, assembled.ports({&form1, &cursor, &form2}));
    const auto controllers = readControllers(form1.controllerInput());
    QtStartupWindows startup(form3, form4);
    // Once every window exists: a failed load's error box runs the timers, and they reach the windows.
    assembled.start(startup);
    form1.show();
    // A signal during start-up's prompt ended that box's loop; the main one is not to start.
    const int exitCode = ending.received() ? kExitBySignal + *ending.received() : QApplication::exec();
    assembled.finish();
    // A recording that was to be made and was not, or not whole, was said when it failed.
    const int status = closeRecording(recording.get(), !line.noRecord, exitCode);
    if (line.record.empty() && recording) {
        // Counted again now that this game's recording has its size.
        const std::filesystem::path path = recording->path();
        removeOldRecordings(path.parent_path(), path, kKeptRecordings, kKeptRecordingBytes);
    }
    return status;
}

// The windows take no input. Answers as --verify does, from the same rule, on standard error.
int replay(int argc, char** argv, const std::string& path, bool force)
{
    Verification verdict = beforeReplay(path, force);
    const auto say = [&verdict] {
        for (const std::string& line : verdict.lines)
            std::cerr << "crumblet: " << line << '\n';
        verdict.lines.clear();
    };
    say();
    if (!verdict.replay)
        return verdict.status;
    const std::unique_ptr<QApplication> app = openDisplay(argc, argv);
    startToolkit();

    RecordingReader reader(path);
    const Pictures pictures = loadPictures();
    ReplayedGame replayed(reader, pictures, readBitmapFile);
    Game& game = replayed.game();
    Replayer& replayer = replayed.replayer();
    const RunInput noInput = [](const Input&) {};
    MainWindow form1(game.state, noInput);
    ShopWindow form2(game.shop.window, noInput);
    StatusWindow form3(replayed.status());
    SplashWindow form4(form1, form3);
    const AttachedPorts windows(game.ports, replayed.ports({&form1, nullptr, &form2}));
    ReplayPace pace(reader.startClock(), form1);
    replayer.setPace([&pace](std::int64_t time) { return pace.waitUntil(time); });
    QtReplayedBoxes boxes;
    replayer.showBoxes(boxes);
    const std::int64_t start = reader.startClock();
    const auto judge = [&](bool closed) {
        judgeReplay(verdict, path,
                    {replayer.divergence(), replayer.reachedEnd(), closed, replayer.digestsCompared(),
                     replayed.scheduler().now() - start, game.state.level});
        say();
    };
    // Where it stops, perhaps inside a handler that waits for a box's answer (the start-level prompt
    // among them), the windows show the last state, a box that was open staying open in front and
    // answering nothing, until the main window is closed. Then that handler runs out, reading
    // nothing more.
    replayer.whenStopped([&] {
        judge(false);
        form1.show(); // the window that ends the program, also where start-up had not shown it yet
        // In front of it what the game showed in front: the splash of start-up, the open boxes.
        if (form4.isVisible())
            form4.raise();
        boxes.raise();
        pace.waitForClose();
    });

    QtStartupWindows startup(form3, form4);
    replayed.start(startup);
    if (!pace.closed())
        form1.show();
    replayer.run();
    if (replayer.closed())
        judge(true);
    return verdict.status;
}

int verify(const std::string& path, bool force)
{
    return reportVerification(path, loadPictures(), force, std::cout);
}

} // namespace crumblet

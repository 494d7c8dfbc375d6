// Crumblet: start-up. Creates the windows, asks for the start level and runs the game.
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
#include "shop_window.h"
#include "splash_window.h"
#include "startup.h"
#include "status_window.h"

#include <QApplication>
#include <QFont>

#include <filesystem>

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

void useGameFont()
{
    // Where the Windows font is missing, its proportional Japanese Gothic counterpart stands in.
    const QString family = QStringLiteral("ＭＳ Ｐゴシック");
    QFont::insertSubstitution(family, QStringLiteral("IPAPGothic"));
    QFont font(family);
    font.setPixelSize(12);
    QApplication::setFont(font);
}

} // namespace

int main(int argc, char** argv)
{
    if (const auto exitCode = answerCommandLine(argc, argv))
        return *exitCode;
    preferX11Display();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Crumblet")); // also the windows' class on X11
    QGuiApplication::setDesktopFileName(QStringLiteral("org.crumblet.Crumblet")); // docks match it to its launcher
    QApplication::setQuitOnLastWindowClosed(false);
    useGameFont();
    useDetectableAutoRepeat();

    QtClock clock;
    Scheduler scheduler(clock);
    LcgRandom random(clockSeed);
    QtDialogs dialogs(scheduler);
    const Pictures pictures = loadPictures();
    StatusWindowState statusState;

    Game game(scheduler, random, dialogs, statusState, pictures);
    QtPump pump(scheduler); // after the game's timers exist, so its first wait is theirs
    MainWindow form1(game.state, game.runInput());
    ShopWindow form2(game.shop.window, game.runInput());
    StatusWindow form3(statusState, game.runInput());
    SplashWindow form4(form1, form3);
    QtCursor cursor;
    const AttachedPorts windows(game.ports, {&form1, &cursor, &form2});
    // Once every window exists: a failed load's error box runs the timers, and they reach the windows.
    game.FormCreate(readBitmapFile);

    QtStartupWindows startup(form3, form4);
    startGame(game, startup, demonstrationMarkerPresent(std::filesystem::current_path()));
    form1.show();
    return QApplication::exec();
}

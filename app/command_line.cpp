#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace crumblet {
namespace {

const QCommandLineOption kHelp({QStringLiteral("h"), QStringLiteral("help")},
                               QStringLiteral("Show this help and exit."));
const QCommandLineOption kVersion({QStringLiteral("v"), QStringLiteral("version")},
                                  QStringLiteral("Show the version and exit."));
const QCommandLineOption kRecord(QStringLiteral("record"),
                                 QStringLiteral("Play as usual and record the game in <file> instead of the recordings "
                                                "folder, for a bug report or to share the run. A game that is killed or "
                                                "crashes leaves its recording up to the last second or so."),
                                 QStringLiteral("file"));
const QCommandLineOption kNoRecord(QStringLiteral("no-record"),
                                   QStringLiteral("Play without recording the game. Without it every game is recorded in "
                                                  "$XDG_STATE_HOME/crumblet/recordings (~/.local/state/crumblet/recordings), "
                                                  "the newest 20 kept."));
const QCommandLineOption kVerify(QStringLiteral("verify"),
                                 QStringLiteral("Replay the recording in <file> without a display, as fast as it goes, and "
                                                "compare the game with it. Exit status 0 when it replays identically, 1 "
                                                "where the game parts from it or it was made with other rules, 2 when "
                                                "<file> is not a readable recording."),
                                 QStringLiteral("file"));
const QCommandLineOption kForce(QStringLiteral("force"),
                                QStringLiteral("With --verify or --replay: replay a recording made with another revision "
                                               "of the rules all the same, to see where it parts."));
const QCommandLineOption kReplay(QStringLiteral("replay"),
                                 QStringLiteral("Show the game recorded in <file> at its recorded speed, taking no input; at "
                                                "its end the windows stay until closed."),
                                 QStringLiteral("file"));

// The options that Qt's application, its X11 platform and its widgets take for themselves: known
// here so that the game can refuse everything else before anything needs a display.
const char* const kToolkitOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                                "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                                "display", "geometry", "title", "icon", "name", "style",
                                                "stylesheet", "qmljsdebugger"};
const char* const kToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral(
        "Crumblet, a bread-catching arcade game.\n"
        "It asks for the start level (1 to 2500) when it starts. From the folder it is started in it draws\n"
        "bimg.bmp as the background, and a file named admin.key there starts demonstration mode.\n"
        "\n"
        "Controls (keys: the arrows and space, or the keypad with NumLock on or off; a game controller):\n"
        "  Left/Right, keypad 4/6, d-pad left/right, left stick   walk while held\n"
        "  Up, keypad 8, south button (A)                         hold to charge a jump, let go to jump\n"
        "  Space, keypad 5, west or east button (X, B)            open the mouth while held\n"
        "  Down, keypad 2, d-pad down                             stop rising\n"
        "The pad buttons in the game window do the same; its mouse wheel nudges the face.\n"
        "\n"
        "Exit status: 0 when the game ends normally, 2 for an argument refused, 3 when the game's recording\n"
        "could not be written (said when it happens; the game plays on); --verify's as below."));
    // The toolkit's options are written with one dash: -platform, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(kHelp);
    parser.addOption(kVersion);
    parser.addOption(kRecord);
    parser.addOption(kNoRecord);
    parser.addOption(kVerify);
    parser.addOption(kReplay);
    parser.addOption(kForce);
    for (const char* name : kToolkitOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kToolkitFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

void print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

} // namespace

const char* programVersion() { return CRUMBLET_VERSION; }

CommandLine readCommandLine(int& argc, char** argv)
{
    CommandLine line;
    QCoreApplication::setApplicationName(QStringLiteral("Crumblet"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CRUMBLET_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    describe(parser);
    QString error;
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error = QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().join(QLatin1Char(' ')));
    else if (parser.isSet(kRecord) + parser.isSet(kVerify) + parser.isSet(kReplay) > 1)
        error = QStringLiteral("Only one of --record, --verify and --replay at a time.");
    else if (parser.isSet(kRecord) && parser.isSet(kNoRecord))
        error = QStringLiteral("--record and --no-record contradict each other.");
    else if (parser.isSet(kVersion) && !parser.isSet(kHelp)) {
        print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
        line.exitCode = EXIT_SUCCESS;
        return line;
    } else if (!parser.isSet(kHelp)) {
        // File names are the system's bytes, as they came.
        line.record = parser.value(kRecord).toLocal8Bit().toStdString();
        line.verify = parser.value(kVerify).toLocal8Bit().toStdString();
        line.replay = parser.value(kReplay).toLocal8Bit().toStdString();
        line.noRecord = parser.isSet(kNoRecord);
        line.force = parser.isSet(kForce);
        const bool named = parser.isSet(kRecord) + parser.isSet(kVerify) + parser.isSet(kReplay) == 0 ||
                           !(line.record + line.verify + line.replay).empty();
        if (line.force && line.verify.empty() && line.replay.empty())
            error = QStringLiteral("--force goes with --verify or --replay.");
        else if (named)
            return line;
        else
            error = QStringLiteral("The option needs a file name.");
    }

    const QCoreApplication core(argc, argv); // gives the usage line the program's name
    if (error.isEmpty()) {
        print(stdout, parser.helpText());
        line.exitCode = EXIT_SUCCESS;
        return line;
    }
    print(stderr, error + QStringLiteral("\n\n") + parser.helpText());
    line.exitCode = kExitRefused;
    return line;
}

} // namespace crumblet

/*
 * Turns the program's arguments into a CommandLine that main acts on, or into an answer (help,
 * version, refusal) that ends the program before any display is opened. One function sets up the
 * parser for both the help text and the parsing, so both know the same options. The arguments are
 * first reordered so that flags stand before an option and its file, then parsed, then checked for
 * repeats, stray words and contradictions. parseCommandLine only returns its verdict;
 * readCommandLine does the printing and sets exitCode. Any application object is made after the
 * parsing, and only for help or a refusal.
 */
#include "command_line.h"

#include "record_target.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace crumblet {
namespace {

// Where an option has several names the long one stands last, because repeatedOption puts the last
// name after two dashes in its message.
const QCommandLineOption kHelp({QStringLiteral("h"), QStringLiteral("help")},
                               QStringLiteral("Show this help and exit."));
const QCommandLineOption kVersion({QStringLiteral("v"), QStringLiteral("version")},
                                  QStringLiteral("Show the version and exit."));
// The last argument, the value's name, is what makes the parser demand a value after the option;
// kNoRecord and kForce leave it out and so are plain flags.
const QCommandLineOption kRecord(QStringLiteral("record"),
                                 QStringLiteral("Play as usual and record the game in <file> instead of the recordings "
                                                "folder, for a bug report or to share the run. A game that is killed or "
                                                "crashes leaves its recording up to the last second or so. A file that "
                                                "already holds something is not replaced without --force; what is not a "
                                                "regular file is refused."),
                                 QStringLiteral("file"));
const QCommandLineOption kNoRecord(QStringLiteral("no-record"),
                                   QStringLiteral("Play without recording the game. Without it every game is recorded in "
                                                  "$XDG_STATE_HOME/crumblet/recordings (~/.local/state/crumblet/recordings), "
                                                  "the newest 20 kept."));
const QCommandLineOption kVerify(QStringLiteral("verify"),
                                 QStringLiteral("Replay the recording in <file> without a display, as fast as it goes, and "
                                                "compare the game with it. Exit status 0 when it replays identically, 1 "
                                                "where the game parts from it (a digest differs or one it owes is missing), "
                                                "it holds no digest at all or it was made with other rules, 2 when <file> "
                                                "is not a readable recording. crumblet-verify <file> does the same."),
                                 QStringLiteral("file"));
// Refused on its own: parseCommandLine wants --record, --verify or --replay with it.
const QCommandLineOption kForce(QStringLiteral("force"),
                                QStringLiteral("With --record: replace <file> if it holds something. With --verify or "
                                               "--replay: replay a recording made with another revision of the rules all "
                                               "the same, to see where it parts."));
const QCommandLineOption kReplay(QStringLiteral("replay"),
                                 QStringLiteral("Show the game recorded in <file> at its recorded speed, taking no input; at "
                                                "its end the windows stay until closed. Says what --verify says, on the "
                                                "error stream, and exits with the same status."),
                                 QStringLiteral("file"));

// The options that Qt's application, its X11 platform and its widgets take for themselves: known
// here so that the game can refuse everything else before anything needs a display.
const char* const kToolkitOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                                "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                                "display", "geometry", "title", "icon", "name", "style",
                                                "stylesheet", "qmljsdebugger"};
// These take no value. A flag moved to the list above would swallow the argument after it, and an
// option with a value put here would leave its value behind as an unexpected argument.
const char* const kToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Called on a fresh parser by both helpText and parseCommandLine, so an option added here is
// accepted and, unless hidden, listed in the help.
void describe(QCommandLineParser& parser)
{
    // Each arg() call fills the lowest numbered marker still left, so the calls below must keep
    // the order of %1 to %7.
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
        "Exit status: 0 when the game ends normally; %1 where --verify or --replay parts from the recording;\n"
        "%2 for an argument or a file refused; %3 when the game's recording could not be written, whole or\n"
        "at all (said when it happens; the game plays on; this wins however the game ended); %4 when no\n"
        "display can be opened; %5, %6 or %7 when SIGHUP, SIGINT or SIGTERM ended the game (its recording\n"
        "is whole).")
                                         .arg(kExitPartsFromRecording)
                                         .arg(kExitRefused)
                                         .arg(kExitUnrecorded)
                                         .arg(kExitNoDisplay)
                                         .arg(kExitBySignal + SIGHUP)
                                         .arg(kExitBySignal + SIGINT)
                                         .arg(kExitBySignal + SIGTERM));
    // The toolkit's options are written with one dash: -platform, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The help lists the options in the order they are added here.
    parser.addOption(kHelp);
    parser.addOption(kVersion);
    parser.addOption(kRecord);
    parser.addOption(kNoRecord);
    parser.addOption(kVerify);
    parser.addOption(kReplay);
    parser.addOption(kForce);
    for (const char* name : kToolkitOptionsWithValue) {
        // The empty second string is the description; the third, the value's name, makes the
        // parser take the next argument as this option's value.
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        // Hidden options are still parsed; they are only left out of the help text.
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kToolkitFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// A flag of the game's own right after an option that takes a file is not that file: --verify
// --force a.rec means --verify a.rec --force.
const char* const kFileOptions[] = {"record", "verify", "replay"};
const char* const kOwnFlags[] = {"force", "no-record", "h", "help", "v", "version"};

// Compares the whole argument, with one dash or two. A file joined on with an equals sign, as in
// --verify=a.rec, therefore does not match, and flagsBeforeFiles leaves it where it is.
template <std::size_t N>
bool isOption(const QString& argument, const char* const (&names)[N])
{
    for (const char* name : names)
        if (argument == QLatin1String("-") + QLatin1String(name) || argument == QLatin1String("--") + QLatin1String(name))
            return true;
    return false;
}

// Works on its own copy of the list and moves each file option behind the flags that follow it.
// With crumblet --verify --force a.rec, i is 1 and file stops at 3; the rotation gives crumblet
// --force --verify a.rec, and the scan goes on after a.rec.
QStringList flagsBeforeFiles(QStringList arguments)
{
    // Starts at 1 because the first entry is the program's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (!isOption(arguments[i], kFileOptions))
            continue;
        qsizetype file = i + 1;
        // The bound is tested first, since the option may be the last argument. The scan stops at
        // anything that is not one of the game's own flags, and that argument counts as the file
        // even if it begins with a dash.
        while (file < arguments.size() && isOption(arguments[file], kOwnFlags))
            ++file;
        // Moves the option from the front of the range to its end and keeps the flags in order.
        // With no flag in between the range holds one element and nothing changes.
        std::rotate(arguments.begin() + i, arguments.begin() + i + 1, arguments.begin() + file);
        i = file; // the option's file, never read as an option
    }
    return arguments;
}

void print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

// The first of the game's own options given more than once: the parser would keep one of them
// silently (--verify a.rec --verify b.rec would check b.rec alone).
std::optional<QString> repeatedOption(const QCommandLineParser& parser)
{
    // Holds a name for each time an option was found, repeats included, which isSet could not
    // tell. It is filled by a successful parse, so this function is called only after one.
    const QStringList found = parser.optionNames();
    for (const QCommandLineOption* option : {&kHelp, &kVersion, &kRecord, &kNoRecord, &kVerify, &kReplay, &kForce}) {
        // Counts across all names of the option: -h --help is found as h and help, gives 2 and is
        // reported as --help.
        const auto given = std::count_if(found.begin(), found.end(),
                                         [option](const QString& name) { return option->names().contains(name); });
        if (given > 1)
            return option->names().constLast();
    }
    return std::nullopt;
}

} // namespace

// Nothing is parsed here; the description and the options are all the text needs.
QString helpText()
{
    QCommandLineParser parser;
    describe(parser);
    return parser.helpText();
}

const char* programVersion() { return CRUMBLET_VERSION; }

// The checks form one chain in which the first that applies decides. Errors come before help and
// version, so --help with a stray word is refused, and --help wins over --version when both are
// given.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& argv)
{
    using Answer = ParsedCommandLine::Answer;
    ParsedCommandLine parsed;
    QStringList arguments;
    for (const std::string& argument : argv)
        arguments << QString::fromLocal8Bit(argument);
    QCommandLineParser parser;
    describe(parser);
    QString error;
    // parse() only reports failure, whereas process() would print and exit by itself. It must
    // succeed before the later branches ask the parser what was set.
    if (!parser.parse(flagsBeforeFiles(arguments)))
        error = parser.errorText();
    else if (const std::optional<QString> repeated = repeatedOption(parser))
        error = QStringLiteral("--%1 is given more than once.").arg(*repeated);
    else if (!parser.positionalArguments().isEmpty())
        error = QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().join(QLatin1Char(' ')));
    else if (parser.isSet(kRecord) + parser.isSet(kVerify) + parser.isSet(kReplay) > 1)
        error = QStringLiteral("Only one of --record, --verify and --replay at a time.");
    else if (parser.isSet(kRecord) && parser.isSet(kNoRecord))
        error = QStringLiteral("--record and --no-record contradict each other.");
    else if (parser.isSet(kHelp))
        parsed.answer = Answer::Help;
    else if (parser.isSet(kVersion))
        parsed.answer = Answer::Version;
    else {
        // Filled only when nothing was refused so far and neither help nor version was asked for;
        // otherwise the line keeps its defaults.
        CommandLine& line = parsed.line;
        // File names are the system's bytes, as they came.
        line.record = parser.value(kRecord).toLocal8Bit().toStdString();
        line.verify = parser.value(kVerify).toLocal8Bit().toStdString();
        line.replay = parser.value(kReplay).toLocal8Bit().toStdString();
        line.noRecord = parser.isSet(kNoRecord);
        line.force = parser.isSet(kForce);
        // At most one of the three options is set by now, so the joined strings are just its file
        // name. With --verify "" the sum is 1 and the joined text is empty, so it is refused; main
        // tests these strings for emptiness and would otherwise start a normal game.
        const bool named = parser.isSet(kRecord) + parser.isSet(kVerify) + parser.isSet(kReplay) == 0 ||
                           !(line.record + line.verify + line.replay).empty();
        if (!named)
            error = QStringLiteral("The option needs a file name.");
        else if (line.force && line.record.empty() && line.verify.empty() && line.replay.empty())
            error = QStringLiteral("--force goes with --record, --verify or --replay.");
    }
    // Replaces whatever answer stood before, including the default Run set when the two last
    // checks above fail.
    if (!error.isEmpty()) {
        parsed.answer = Answer::Refused;
        // Stored as UTF-8, which readCommandLine turns back with fromStdString; the file names
        // above are in the local encoding instead.
        parsed.error = error.toStdString();
    }
    return parsed;
}

// For Run it returns before any application object exists, so argc and argv reach main with the
// toolkit's options still in them, and play or replay can make the one application object allowed.
CommandLine readCommandLine(int& argc, char** argv)
{
    using Answer = ParsedCommandLine::Answer;
    QCoreApplication::setApplicationName(QStringLiteral("Crumblet"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CRUMBLET_VERSION));
    ParsedCommandLine parsed = parseCommandLine(std::vector<std::string>(argv, argv + argc));
    CommandLine& line = parsed.line;
    switch (parsed.answer) {
    case Answer::Run:
        // The refusal is worked out even when no file was named, and counts only if line.record is
        // not empty.
        if (const std::optional<std::string> refusal = recordTargetRefusal(line.record, line.force);
            !line.record.empty() && refusal) {
            print(stderr, QStringLiteral("crumblet: %1\n").arg(QString::fromLocal8Bit(*refusal)));
            line.exitCode = kExitRefused;
        }
        return line;
    case Answer::Version:
        print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
        line.exitCode = EXIT_SUCCESS;
        return line;
    case Answer::Help:
    case Answer::Refused:
        break;
    }
    // Made after the parsing because its constructor may take arguments it knows out of argc and
    // argv. It must exist before helpText is called.
    const QCoreApplication core(argc, argv); // gives the usage line the program's name
    const QString help = helpText();
    if (parsed.answer == Answer::Help) {
        print(stdout, help);
        line.exitCode = EXIT_SUCCESS;
    } else {
        // The first line of the help is the usage line. Both texts go in through one arg() call,
        // so a %2 inside the user's own argument is not taken for a marker.
        print(stderr, QStringLiteral("crumblet: %1\ncrumblet: %2; --help lists the options.\n")
                          .arg(QString::fromStdString(parsed.error), help.section(QLatin1Char('\n'), 0, 0)));
        line.exitCode = kExitRefused;
    }
    return line;
}

} // namespace crumblet

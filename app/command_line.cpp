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
        "bimg.bmp as the background, and a file named admin.key there starts demonstration mode."));
    // The toolkit's options are written with one dash: -platform, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(kHelp);
    parser.addOption(kVersion);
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

std::optional<int> answerCommandLine(int& argc, char** argv)
{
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
    else if (parser.isSet(kVersion) && !parser.isSet(kHelp)) {
        print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
        return EXIT_SUCCESS;
    } else if (!parser.isSet(kHelp))
        return std::nullopt;

    const QCoreApplication core(argc, argv); // gives the usage line the program's name
    if (error.isEmpty()) {
        print(stdout, parser.helpText());
        return EXIT_SUCCESS;
    }
    print(stderr, error + QStringLiteral("\n\n") + parser.helpText());
    return EXIT_FAILURE;
}

} // namespace crumblet

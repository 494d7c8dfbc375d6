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

void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral(
        "Crumblet, a bread-catching arcade game.\n"
        "It asks for the start level (1 to 2500) when it starts. From the folder it is started in it draws\n"
        "bimg.bmp as the background, and a file named admin.key there starts demonstration mode."));
    parser.addOption(kHelp);
    parser.addOption(kVersion);
}

void print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

} // namespace

std::optional<int> answerHelpOrVersion(int& argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("Crumblet"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CRUMBLET_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    describe(parser);
    // Errors wait for the second look, when the toolkit has taken its own options.
    (void)parser.parse(arguments);
    if (parser.isSet(kHelp)) {
        const QCoreApplication core(argc, argv); // gives the usage line the program's name
        print(stdout, parser.helpText());
        return EXIT_SUCCESS;
    }
    if (parser.isSet(kVersion)) {
        print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
        return EXIT_SUCCESS;
    }
    return std::nullopt;
}

std::optional<int> refuseLeftoverArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    describe(parser);
    QString error;
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error = QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().join(QLatin1Char(' ')));
    if (error.isEmpty())
        return std::nullopt;
    print(stderr, error + QStringLiteral("\n\n") + parser.helpText());
    return EXIT_FAILURE;
}

} // namespace crumblet

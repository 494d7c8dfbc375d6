#include "platform.h"

#include "exit_status.h"

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace crumblet {
namespace {

// While the application is made: the toolkit's messages held, and its fatal one (no platform could
// be started) told as the game's own.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QtMessageHandler previousHandler = nullptr;
std::mutex heldLock; // the toolkit may speak from a thread of its own
std::vector<HeldMessage> held;
std::string lookedFor;

void whileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard lock(heldLock);
    if (type != QtFatalMsg) {
        held.push_back({type, context.category, text});
        return;
    }
    std::string reasons;
    for (const HeldMessage& message : held)
        reasons += (reasons.empty() ? ": " : "; ") + message.text.toStdString();
    std::fprintf(stderr, "crumblet: cannot open a display (%s)%s\n", lookedFor.c_str(), reasons.c_str());
    std::_Exit(kExitNoDisplay);
}

std::string variable(const char* name)
{
    const QByteArray value = qgetenv(name);
    return std::string(name) + (value.isEmpty() ? " not set" : "=" + value.toStdString());
}

// The platform asked for with -platform, else by QT_QPA_PLATFORM, else Qt's own choice.
std::string platformChosen(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "-platform" || QByteArray(argv[i]) == "--platform")
            return std::string("platform ") + argv[i + 1];
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return platform.isEmpty() ? "Qt's default platform" : "platform " + platform.toStdString();
}

// X11 when the user chose no Qt platform and an X display is there: the windows' placement, the
// net's cursor and the keys need X11, and a Wayland session keeps an X display (XWayland) beside it.
// Without an X display Qt picks as usual.
void preferX11Display()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
}

} // namespace

std::unique_ptr<QApplication> openDisplay(int& argc, char** argv)
{
    preferX11Display();
    lookedFor = platformChosen(argc, argv) + ", " + variable("DISPLAY") + ", " + variable("WAYLAND_DISPLAY");
    previousHandler = qInstallMessageHandler(whileOpening);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    const std::lock_guard lock(heldLock);
    // Opened after all: what the toolkit said on the way is said as it would have been.
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (previousHandler)
            previousHandler(message.type, context, message.text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(message.type, context, message.text)));
    }
    held.clear();
    return app;
}

void useGameFont()
{
    // Where the Windows font is missing, its proportional Japanese Gothic counterpart stands in.
    const QString family = QStringLiteral("ＭＳ Ｐゴシック");
    QFont::insertSubstitution(family, QStringLiteral("IPAPGothic"));
    QFont font(family);
    font.setPixelSize(12);
    QApplication::setFont(font);
}

} // namespace crumblet

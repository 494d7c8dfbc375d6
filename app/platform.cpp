#include "platform.h"

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QtGlobal>

namespace crumblet {

void preferX11Display()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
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

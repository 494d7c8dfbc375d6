#include "platform.h"

#include <QByteArray>
#include <QtGlobal>

namespace crumblet {

void preferX11Display()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
}

} // namespace crumblet

#include "language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace crumblet {

void useSystemLanguage()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), QStringLiteral("crumblet"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace crumblet

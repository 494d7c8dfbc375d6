#include "language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace crumblet {

void useSystemLanguage()
{
    // Japanese has no translation file: it is the texts as they stand.
    for (const QString& name : QLocale().uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::Japanese)
            return;
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(language, QStringLiteral("crumblet"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
            QCoreApplication::installTranslator(translator);
            return;
        }
        delete translator;
    }
}

} // namespace crumblet

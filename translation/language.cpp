#include "language.h"

#include "language_choice.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

namespace crumblet {

void useSystemLanguage()
{
    // The translations built in, crumblet_en.qm and the like; Japanese has none: it is the texts as
    // they stand.
    const QString prefix = QStringLiteral("crumblet_");
    std::vector<std::string> translated;
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({prefix + QStringLiteral("*.qm")}))
        translated.push_back(file.mid(prefix.size()).chopped(3).toStdString());
    std::vector<std::string> wanted;
    for (const QString& name : QLocale().uiLanguages())
        wanted.push_back(name.toStdString());
    const std::string language = chooseLanguage(wanted, translated);
    if (language == "ja")
        return;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral(":/i18n/%1%2").arg(prefix, QString::fromStdString(language))))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace crumblet

/*
 * Shows a text by walking its arguments depth first, then filling the results into the translated
 * pattern.
 */
#include "game_texts.h"

#include <QCoreApplication>

#include <string>
#include <vector>

namespace crumblet {

QString shownText(const Text& text)
{
    const std::optional<TextPattern>& pattern = text.pattern();
    if (!pattern)
        return QString::fromStdString(text.japanese());
    std::vector<std::string> arguments;
    arguments.reserve(text.arguments().size());
    for (const Text& argument : text.arguments())
        arguments.push_back(shownText(argument).toStdString());
    // Qt's translate gives back the source itself when no installed translator has it, so Japanese
    // needs none.
    const QString shown = QCoreApplication::translate(pattern->context, pattern->source);
    return QString::fromStdString(fillIn(shown.toStdString(), arguments));
}

} // namespace crumblet

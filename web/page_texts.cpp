/*
 * Picks one language at construction, tells the page to use it, and then resolves texts through
 * the page's translations. A patterned Text is resolved from the inside out: its arguments first,
 * then its pattern, then the two are joined by fillIn.
 */
#include "page_texts.h"

#include "language_choice.h"
#include "page_calls.h"

#include <cstdlib>
#include <memory>
#include <sstream>
#include <vector>

namespace crumblet {

namespace {

std::string taken(char* text)
{
    // Takes ownership of text and frees it after the copy is made; null gives an empty string.
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return text ? std::string(text) : std::string();
}

} // namespace

PageTexts::PageTexts()
{
    std::vector<std::string> wanted;
    std::istringstream lines(taken(crumblet_page_languages()));
    for (std::string line; std::getline(lines, line);)
        wanted.push_back(line);
    language_ = chooseLanguage(wanted, {"en"});
    crumblet_page_use_language(language_.c_str());
}

std::string PageTexts::shown(const char* context, const char* japanese) const
{
    if (language_ == "ja")
        return japanese;
    char* translation = crumblet_page_translation(context, japanese);
    // A null translation falls back to the Japanese source, so an untranslated text still shows.
    return translation ? taken(translation) : std::string(japanese);
}

std::string PageTexts::shown(const Text& text) const
{
    const std::optional<TextPattern>& pattern = text.pattern();
    if (!pattern)
        return text.japanese();
    std::vector<std::string> arguments;
    arguments.reserve(text.arguments().size());
    // Arguments may be patterns themselves, so each goes through this same function. A Text
    // without a pattern ends the recursion.
    for (const Text& argument : text.arguments())
        arguments.push_back(shown(argument));
    return fillIn(shown(pattern->context, pattern->source), arguments);
}

} // namespace crumblet

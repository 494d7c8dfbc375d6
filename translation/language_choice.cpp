/*
 * Picks the language by reducing each wanted tag to its lower-case first part and looking that up.
 */
#include "language_choice.h"

#include <algorithm>

namespace crumblet {
namespace {

std::string languageOf(const std::string& tag)
{
    // Without a separator the search gives npos, and substr keeps the whole tag.
    std::string language = tag.substr(0, tag.find_first_of("-_.@"));
    std::transform(language.begin(), language.end(), language.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return language;
}

} // namespace

std::string chooseLanguage(const std::vector<std::string>& wanted, const std::vector<std::string>& translated)
{
    for (const std::string& tag : wanted) {
        const std::string language = languageOf(tag);
        // Entries of translated are compared as they stand, so they must be bare lower-case codes.
        if (language == "ja" || std::find(translated.begin(), translated.end(), language) != translated.end())
            return language;
    }
    return "ja";
}

} // namespace crumblet

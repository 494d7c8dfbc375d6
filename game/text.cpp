/*
 * Renders a pattern and its arguments into the Japanese text once, at construction, so later reads
 * only return the stored string.
 */
#include "text.h"

#include <cstring>

namespace crumblet {

bool TextPattern::operator==(const TextPattern& other) const
{
    return std::strcmp(context, other.context) == 0 && std::strcmp(source, other.source) == 0;
}

Text::Text(TextPattern pattern, std::vector<Text> arguments) : pattern_(pattern), arguments_(std::move(arguments))
{
    std::vector<std::string> rendered;
    rendered.reserve(arguments_.size());
    // Reads the member, since the parameter of nearly the same name has been moved from.
    for (const Text& argument : arguments_)
        rendered.push_back(argument.japanese());
    japanese_ = fillIn(pattern.source, rendered);
}

std::string fillIn(std::string_view pattern, const std::vector<std::string>& arguments)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const bool placeholder = c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
        // The argument count serves as "no argument", so plain characters and unmatched
        // placeholders share the copying branch. With one argument A, "%12" gives "A2" and "%2"
        // stays.
        const auto n = placeholder ? static_cast<std::size_t>(pattern[i + 1] - '1') : arguments.size();
        if (n < arguments.size()) {
            text += arguments[n];
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace crumblet

#pragma once

// Readable names for the cases of parameterised tests, so that ctest's list and a failure both say
// which case failed. A case's struct gets a PrintTo; the suite names its cases with PrintedName.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace crumblet::test {

// Letters and digits stay, a minus sign is spelled out, any other run becomes one underscore.
inline std::string caseName(std::string_view text)
{
    std::string name;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto ch = static_cast<unsigned char>(text[i]);
        const bool minusSign = ch == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (std::isalnum(ch))
            name += static_cast<char>(ch);
        else if (minusSign)
            name += "minus";
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    if (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

// Names each case by what its PrintTo writes.
struct PrintedName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return caseName(::testing::PrintToString(info.param));
    }
};

} // namespace crumblet::test

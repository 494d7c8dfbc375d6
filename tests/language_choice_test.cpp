// The language every front end shows, chosen from the languages its system lists: the first the
// game speaks, Japanese included, and Japanese where it speaks none.
#include "case_names.h"
#include "language_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace crumblet::test {
namespace {

struct ChoiceCase {
    const char* name;
    std::vector<std::string> wanted;
    const char* shown;
};
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class ChooseLanguage : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseLanguage, TakesTheFirstItSpeaks)
{
    EXPECT_EQ(chooseLanguage(GetParam().wanted, {"en"}), GetParam().shown);
}

const ChoiceCase kChoices[] = {
    {"nothing asked for", {}, "ja"},
    {"English of a country", {"en-GB", "en"}, "en"},
    {"a locale's name", {"en_GB.UTF-8"}, "en"},
    {"in capitals", {"EN-US"}, "en"},
    {"Japanese before English", {"ja", "en"}, "ja"},
    {"an unspoken one, then Japanese, then English", {"fr", "ja", "en"}, "ja"},
    {"an unspoken one, then English", {"fr-FR", "en"}, "en"},
    {"only unspoken ones", {"fr", "de-DE"}, "ja"},
    {"the C locale", {"C"}, "ja"},
    {"a language whose tag begins like English's", {"eo", "enx"}, "ja"},
};
INSTANTIATE_TEST_SUITE_P(Cases, ChooseLanguage, ::testing::ValuesIn(kChoices), PrintedName());

TEST(ChooseLanguage, OnlyTheTranslatedOnesBesideJapanese)
{
    EXPECT_EQ(chooseLanguage({"en-GB"}, {}), "ja");
    EXPECT_EQ(chooseLanguage({"fr", "en"}, {"fr", "en"}), "fr");
}

} // namespace
} // namespace crumblet::test

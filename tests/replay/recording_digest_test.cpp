// The digest a recording holds, held against its written definition (docs/recording-format.md):
// the documentation, not the code, says what it is, so that any build can compute it.
#include "game_fixture.h"
#include "state_digest.h"
#include "xxh64.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace crumblet {
namespace {

// Values from the xxHash project's own xxhsum (-H1), one for each path through the function.
TEST(Xxh64, GivesTheReferenceValues)
{
    std::string pattern;
    for (int i = 0; i < 1000; ++i)
        pattern += static_cast<char>(i * 7 & 0xff);
    const std::pair<std::string, std::uint64_t> cases[] = {
        {"", 0xef46db3751d8e999},
        {"a", 0xd24ec4f1a98c6e5b},
        {"abc", 0x44bc2cf5ad770999},
        {"abcd", 0xde0327b0d25d92cc},
        {"12345678", 0xd2d02f08cf7cfd4a},
        {"0123456789abcdefghijklmnopqrstu", 0x80adfc1d42020f39},
        {"0123456789abcdefghijklmnopqrstuv", 0xbf7c9dbe16b5c6e2},
        {std::string(100, '\0'), 0x17bb1103c92c502f},
        {pattern, 0x25275608a9cfc168},
    };
    for (const auto& [bytes, value] : cases)
        EXPECT_EQ(xxh64(bytes), value) << bytes.size() << " bytes";
}

// The documented table of fields: each with its kind, in order.
struct DocumentedField {
    std::string name;
    std::string kind; // number, text, table or picture
};

std::vector<DocumentedField> documentedFields()
{
    std::ifstream doc(std::string(CRUMBLET_DOCS_DIR) + "/recording-format.md");
    std::vector<DocumentedField> fields;
    std::string line;
    while (std::getline(doc, line)) {
        // | 12 | `state.breadX` | table |
        std::size_t open = line.find(" | `");
        const std::size_t close = open == std::string::npos ? open : line.find("` | ", open + 4);
        if (line.size() < 3 || line.rfind("| ", 0) != 0 || !std::isdigit(static_cast<unsigned char>(line[2])) ||
            close == std::string::npos)
            continue;
        ++open;
        const std::size_t kindEnd = line.find(" |", close + 4);
        fields.push_back({line.substr(open + 3, close - open - 3), line.substr(close + 4, kindEnd - close - 4)});
    }
    return fields;
}

// A table's entries are listed one by one after its size: "state.breadX.size", "state.breadX[0]" …
std::string fieldOf(const std::string& listed)
{
    if (const std::size_t at = listed.find('['); at != std::string::npos)
        return listed.substr(0, at);
    if (listed.ends_with(".size"))
        return listed.substr(0, listed.size() - 5);
    return listed;
}

// The bytes of the documentation's encoding, made from the game's fields one by one.
class DocumentedBytes {
public:
    std::string bytes;
    void number(std::int64_t value) { put(static_cast<std::uint64_t>(value), 8); }
    void entry(std::int64_t value) { put(static_cast<std::uint64_t>(value), 4); }
    void text(const std::string& quoted)
    {
        const std::string utf8 = quoted.substr(1, quoted.size() - 2);
        number(static_cast<std::int64_t>(utf8.size()));
        bytes += utf8;
    }

private:
    void put(std::uint64_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>(value >> (8 * i) & 0xff);
    }
};

// A game at level 3, a quarter of a second into its first flight: breads, items and texts of its own.
class RecordingDigest : public ::testing::Test {
protected:
    void SetUp() override
    {
        game.create();
        game.start("3");
        game.time.advance(250);
    }
    test::GameFixture game;
};

TEST_F(RecordingDigest, CoversTheDocumentedFieldsInTheirOrder)
{
    std::vector<std::string> names;
    for (const auto& [listed, value] : stateFields(game.game))
        if (names.empty() || names.back() != fieldOf(listed))
            names.push_back(fieldOf(listed));
    std::vector<std::string> documented;
    for (const DocumentedField& field : documentedFields())
        documented.push_back(field.name);
    EXPECT_EQ(names, documented);
}

TEST_F(RecordingDigest, IsXxh64OfTheDocumentedEncodingOfTheFields)
{
    const std::vector<DocumentedField> documented = documentedFields();
    ASSERT_FALSE(documented.empty());
    DocumentedBytes expected;
    std::size_t at = 0;
    for (const auto& [listed, value] : stateFields(game.game)) {
        while (at < documented.size() && documented[at].name != fieldOf(listed))
            ++at;
        ASSERT_LT(at, documented.size()) << listed << " is not documented where it comes";
        const std::string& kind = documented[at].kind;
        if (kind == "text")
            expected.text(value);
        else if (kind == "table" && listed.find('[') != std::string::npos)
            expected.entry(std::stoll(value));
        else if (kind == "number" || kind == "picture" || kind == "table")
            expected.number(std::stoll(value)); // a table's size comes first, as a number
        else
            FAIL() << "no such kind: " << kind;
    }
    const std::string bytes = stateDigestBytes(game.game);
    EXPECT_EQ(bytes, expected.bytes);
    EXPECT_EQ(stateDigest(game.game), xxh64(expected.bytes));
}

// Worked out apart from the game's code, from the definition alone: the fields of this state
// listed, encoded as the documentation says (Python's struct module) and hashed by xxhsum. A change
// of the rules that changes this state changes the value too.
TEST_F(RecordingDigest, HasTheValueWorkedOutFromTheDefinition)
{
    EXPECT_EQ(stateDigestBytes(game.game).size(), 41'231u);
    EXPECT_EQ(stateDigest(game.game), 0x21deea09b70d7df3u);
}

} // namespace
} // namespace crumblet

// Reading the start level that the user types.
#include "start_level.h"
#include "start_level_reference.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <string>

namespace crumblet {
namespace {

// Follows a typed text to its start level in two steps: readInteger turns it into a signed 32-bit
// number, giving 0 for a text it refuses, and keepInRange brings that number into 1 to 2500 and
// tells whether it had to change it. A table of readings fixes the results by hand, for the game's
// reader and for a second, reference reader alike. The later tests look at the raw number before
// it is brought into range, ending with thousands of assembled texts on which both readers must
// agree.
struct Reading {
    std::string typed;
    int level;
    bool corrected; // breads then show the handwritten word
};

// Quotes the text and escapes tabs and newlines, so a failing case shows exactly what was typed.
void PrintTo(const Reading& r, std::ostream* os) { *os << ::testing::PrintToString(r.typed); }

// Every character spelled out, so that texts that differ only in spaces or signs keep names apart.
std::string spelledOut(const ::testing::TestParamInfo<Reading>& info)
{
    static const std::map<char, const char*> words{{' ', "Space"}, {'\t', "Tab"},     {'\n', "Newline"}, {'+', "Plus"},
                                                   {'-', "Minus"}, {'$', "Dollar"}, {'.', "Point"}};
    std::string name;
    for (const char ch : info.param.typed) {
        // std::isalnum is undefined for negative values other than EOF, and a plain char may be
        // negative for a byte such as E3.
        const auto byte = static_cast<unsigned char>(ch);
        if (std::isalnum(byte)) {
            name += ch;
        } else if (const auto word = words.find(ch); word != words.end()) {
            name += word->second;
        } else {
            // "Byte", two hex digits and the closing zero take 7 of the 8 places.
            char hex[8];
            std::snprintf(hex, sizeof hex, "Byte%02X", byte);
            name += hex;
        }
    }
    return name.empty() ? "Empty" : name;
}

class StartLevelReading : public ::testing::TestWithParam<Reading> {};

TEST_P(StartLevelReading, GivesTheLevelAndBreadPicture)
{
    const Reading& r = GetParam();
    // A refused text arrives here as 0 and so ends as level 1, corrected, just like a typed 0;
    // "2501" is read properly but lowered to 2500, which counts as corrected too.
    const StartLevel start = keepInRange(readInteger(r.typed));
    EXPECT_EQ(start.level, r.level) << '"' << r.typed << '"';
    EXPECT_EQ(start.corrected, r.corrected) << '"' << r.typed << '"';
    // The reference reading agrees on the whole table, so the fuzzer holds the game to these rules.
    const StartLevel expected = keepInRange(reference::readStartLevelText(r.typed));
    EXPECT_EQ(expected.level, r.level) << "reference, \"" << r.typed << '"';
    EXPECT_EQ(expected.corrected, r.corrected) << "reference, \"" << r.typed << '"';
}

// Hex takes at most eight digits, leading zeros included: "$000009C4" is 2500, but the nine digits
// of "$0000009C4" are refused and end as 1. "$FFFFFFFF" reads as -1, hence also 1. The literal
// with E3 80 80 is split in two because its last hex escape would otherwise swallow the digits 12.
INSTANTIATE_TEST_SUITE_P(Typed, StartLevelReading,
                         ::testing::Values(Reading{"1", 1, false}, Reading{"2500", 2500, false},
                                           Reading{"2501", 2500, true}, Reading{"99999", 2500, true},
                                           Reading{"0", 1, true}, Reading{"-3", 1, true}, Reading{"", 1, true},
                                           Reading{"abc", 1, true}, Reading{"12 ", 1, true},
                                           Reading{"  12", 12, false}, Reading{" 7", 7, false},
                                           Reading{"+7", 7, false}, Reading{"$C", 12, false},
                                           Reading{"$10", 16, false}, Reading{"0x10", 16, false},
                                           Reading{"$FFFFFFFF", 1, true}, Reading{"9999999999", 1, true},
                                           Reading{"1.5", 1, true}, Reading{"x7d0", 2000, false},
                                           Reading{"X7D0", 2000, false}, Reading{"0X9C5", 2500, true},
                                           Reading{"012", 12, false}, Reading{"  +02500", 2500, false},
                                           Reading{"-0", 1, true}, Reading{"+$1", 1, true}, Reading{"0x", 1, true},
                                           Reading{"$000009C4", 2500, false}, Reading{"$0000009C4", 1, true},
                                           Reading{"-2147483648", 1, true}, Reading{"\t5", 1, true},
                                           Reading{"\xe3\x80\x80" "12", 1, true}, Reading{"12\n", 1, true}),
                         spelledOut);

TEST(ReadInteger, TakesTheWholeSigned32BitRangeAndNothingBeyond)
{
    EXPECT_EQ(readInteger("2147483647"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would have
    // a wider type.
    EXPECT_EQ(readInteger("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(readInteger("2147483648"), 0);
    EXPECT_EQ(readInteger("-2147483649"), 0);
    EXPECT_EQ(readInteger("$7FFFFFFF"), 2147483647);
    // Eight hex digits fill the 32 bits as they stand, so the top bit makes the number negative,
    // while the same value in decimal is refused above.
    EXPECT_EQ(readInteger("$80000000"), -2147483647 - 1);
}

TEST(ReadInteger, RejectsMalformedHexAndSigns)
{
    for (const char* text : {"$", "0x", "$123456789", "$G", "+", "-", "+-1", "-$10", "1e3", "\t5", "１２"})
        EXPECT_EQ(readInteger(text), 0) << '"' << text << '"';
}

TEST(ReadInteger, AgreesWithTheReferenceOnTextsBuiltFromTheRulesPieces)
{
    // Every way of putting the pieces together, so that each piece meets each neighbour.
    const char* const blanks[] = {"", " ", "   ", "\t", "\xe3\x80\x80"};
    const char* const heads[] = {"", "+", "-", "$", "x", "X", "0x", "0X", "+$", "-0x", "0", "00", "x$"};
    const char* const bodies[] = {"", "0", "7", "12", "2500", "2501", "7fffffff", "80000000", "FFFFFFFF",
                                  "123456789", "2147483647", "2147483648", "000000002147483648", "9999999999",
                                  "1.5", "1e3", "G", "ffffffff0", "0000000f"};
    const char* const tails[] = {"", " ", "\t", ".", "0", "+"};
    for (const char* blank : blanks)
        for (const char* head : heads)
            for (const char* body : bodies)
                for (const char* tail : tails) {
                    // The 5 blanks, 13 heads, 19 bodies and 6 tails make 7,410 texts. A piece can
                    // change what its neighbours mean: "$" and "0000000f" give 15, but a tail of
                    // "0" makes nine hex digits and the result 0.
                    const std::string text = std::string(blank) + head + body + tail;
                    EXPECT_EQ(readInteger(text), reference::readStartLevelText(text)) << '"' << text << '"';
                }
}

} // namespace
} // namespace crumblet

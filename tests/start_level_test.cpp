// Reading the start level that the user types.
#include "start_level.h"

#include <gtest/gtest.h>

#include <string>

namespace crumblet {
namespace {

struct Reading {
    std::string typed;
    int level;
    bool corrected; // breads then show the handwritten word
};

class StartLevelReading : public ::testing::TestWithParam<Reading> {};

TEST_P(StartLevelReading, GivesTheLevelAndBreadPicture)
{
    const Reading& r = GetParam();
    const StartLevel start = keepInRange(readInteger(r.typed));
    EXPECT_EQ(start.level, r.level) << '"' << r.typed << '"';
    EXPECT_EQ(start.corrected, r.corrected) << '"' << r.typed << '"';
}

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
                                           Reading{"X7D0", 2000, false}, Reading{"0X9C5", 2500, true}));

TEST(ReadInteger, TakesTheWholeSigned32BitRangeAndNothingBeyond)
{
    EXPECT_EQ(readInteger("2147483647"), 2147483647);
    EXPECT_EQ(readInteger("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(readInteger("2147483648"), 0);
    EXPECT_EQ(readInteger("-2147483649"), 0);
    EXPECT_EQ(readInteger("$7FFFFFFF"), 2147483647);
    EXPECT_EQ(readInteger("$80000000"), -2147483647 - 1);
}

TEST(ReadInteger, RejectsMalformedHexAndSigns)
{
    for (const char* text : {"$", "0x", "$123456789", "$G", "+", "-", "+-1", "-$10", "1e3", "\t5", "１２"})
        EXPECT_EQ(readInteger(text), 0) << '"' << text << '"';
}

} // namespace
} // namespace crumblet

// Rounding halves to the even neighbour, as the game rounds everywhere.
#include "case_names.h"
#include "rounding.h"

#include <gtest/gtest.h>

namespace crumblet {
namespace {

// Checks rounding to the nearest integer with halves going to the even neighbour, in two forms:
// roundHalfEven takes a floating-point value, roundedQuotient an integer numerator and
// denominator. Negative values mirror the positive ones, so -1.5 gives -2 just as 1.5 gives 2.
TEST(RoundHalfEven, RoundsHalvesToTheEvenNeighbour)
{
    EXPECT_EQ(roundHalfEven(0.5), 0);
    EXPECT_EQ(roundHalfEven(1.5), 2);
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(-0.5), 0);
    EXPECT_EQ(roundHalfEven(-1.5), -2);
    // Just under the half the nearer integer wins; evenness decides only exact ties.
    EXPECT_EQ(roundHalfEven(2.4999), 2);
}

struct Quotient {
    std::int64_t numerator, denominator, rounded;
};

void PrintTo(const Quotient& q, std::ostream* os) { *os << q.numerator << " over " << q.denominator; }

class RoundedQuotient : public ::testing::TestWithParam<Quotient> {};

// The two integers are passed undivided, so a tie is exact: 35 over 14 is 2.5 and gives 2, while
// 49 over 14 is 3.5 and gives 4.
TEST_P(RoundedQuotient, RoundsExactlyWithHalvesToEven)
{
    const Quotient& q = GetParam();
    EXPECT_EQ(roundedQuotient(q.numerator, q.denominator), q.rounded) << q.numerator << " / " << q.denominator;
}

// The stamina costs of a jump (charge / 14) meet every kind of half; the bonus (level / 50) too.
INSTANTIATE_TEST_SUITE_P(Cases, RoundedQuotient,
                         ::testing::Values(Quotient{7, 14, 0}, Quotient{21, 14, 2}, Quotient{35, 14, 2},
                                           Quotient{49, 14, 4}, Quotient{56, 14, 4}, Quotient{8, 14, 1},
                                           Quotient{6, 14, 0}, Quotient{25, 50, 0}, Quotient{75, 50, 2},
                                           Quotient{125, 50, 2}, Quotient{126, 50, 3}, Quotient{74, 50, 1},
                                           Quotient{0, 50, 0}, Quotient{-7, 14, 0}, Quotient{-21, 14, -2},
                                           Quotient{-8, 14, -1}, Quotient{1400, 25, 56}, Quotient{217, 25, 9}),
                         test::PrintedName());

} // namespace
} // namespace crumblet

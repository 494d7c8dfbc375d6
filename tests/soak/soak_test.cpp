// Hours of play in seconds: the whole rules core driven by a seeded player, its invariants checked
// after every event. A day of game time in the normal build, an hour under the sanitizers. A player
// who aims the net clears levels from the highest start level on.
#include "case_names.h"
#include "soak.h"

#include <gtest/gtest.h>

#include <iostream>

namespace crumblet::test {

void PrintTo(const SoakOptions& o, std::ostream* os)
{
    *os << "seed " << o.seed << ", start level " << o.startLevel << (o.demonstration ? ", demonstration" : "");
}

namespace {

#ifdef CRUMBLET_SHORT_SOAK
constexpr std::int64_t kGameMs = 3'600'000;
constexpr int kLevelsToClear = 5;
#else
constexpr std::int64_t kGameMs = 24 * 3'600'000LL;
constexpr int kLevelsToClear = 25;
#endif

void print(const SoakOptions& o, const SoakReport& r)
{
    std::cout << "seed " << o.seed << ", start level " << o.startLevel << ": " << static_cast<double>(r.gameMs) / 3.6e6
              << " h of game time, " << r.events << " events, " << r.checks << " checks, " << r.levelsCleared
              << " levels cleared (at level " << r.finalLevel << "), " << r.failures.size() << " failures\n";
    for (const std::string& failure : r.failures)
        ADD_FAILURE() << failure;
}

class SoakTest : public ::testing::TestWithParam<SoakOptions> {};

TEST_P(SoakTest, TheInvariantsHoldThroughout)
{
    SoakOptions o = GetParam();
    o.gameMs = kGameMs;
    const SoakReport r = soak(o);
    print(o, r);
    EXPECT_GE(r.gameMs, kGameMs);
    EXPECT_GT(r.events, kGameMs / 10'000);
}

INSTANTIATE_TEST_SUITE_P(Players, SoakTest,
                         ::testing::Values(SoakOptions{1, 0, 1, true}, SoakOptions{2, 0, 30, true},
                                           SoakOptions{3, 0, 120, false}),
                         PrintedName());

// Thousands of breads a level: the invariants hold as the aiming player clears level after level
// (past 12,000 in the soak-climb target).
TEST(SoakClimb, ClearsLevelAfterLevelFromTheHighestStartLevel)
{
    SoakOptions o{5, 24 * 3'600'000LL, 2500, true, 2500 + kLevelsToClear};
    const SoakReport r = soak(o);
    print(o, r);
    EXPECT_EQ(r.finalLevel, o.untilLevel);
    EXPECT_GT(r.events, kLevelsToClear);
}

} // namespace
} // namespace crumblet::test

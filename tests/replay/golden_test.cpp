// The golden recording, beyond what the program's --verify of it shows.
#include "every_tick_replay.h"
#include "picture_resources.h"
#include "replayed_game.h"

#include <gtest/gtest.h>

namespace crumblet {
namespace {

// Whichever settled ticks a build skips, the golden recording replays to the same digests: a
// change to the skipping never needs it written again.
TEST(GoldenRecording, ReplaysAlikeWithEveryTickRunAndWithSettledTicksSkipped)
{
    const Pictures pictures = loadPictures();
    const Verification skipping = verifyRecording(CRUMBLET_GOLDEN, pictures);
    ASSERT_EQ(skipping.status, 0) << skipping.lines.front();
    const test::EveryTickReplay everyTick = test::replayWithEveryTick(CRUMBLET_GOLDEN, pictures);
    EXPECT_EQ(everyTick.divergence, "");
    EXPECT_TRUE(everyTick.reachedEnd);
    EXPECT_EQ(everyTick.digests, skipping.digests);
    EXPECT_GT(skipping.digests, 200);
}

} // namespace
} // namespace crumblet

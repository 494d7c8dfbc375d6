// What the main window holds when it has just been created: its timers and its sprites.
#include "game_fixture.h"

#include <gtest/gtest.h>

namespace crumblet::test {
namespace {

struct TimerRow {
    const char* name;
    int intervalMs;
    bool runningAtCreation;
};

// The rows stand in the order in which timers.all() lists the timers, because the test pairs them
// by index. A timer added or moved there needs the same change here.
const TimerRow kTimerTable[] = {
    {"Timer1", 100, true},    {"lrctl", 100, false}, {"Timer2", 100, true},  {"Timer3", 100, false},
    {"Timer4", 1, true},      {"stopt", 5000, false}, {"ami", 5000, false},  {"Timer5", 1000, false},
    {"slow", 10000, false},   {"Timer6", 300, false}, {"rctr", 50, true},    {"Timer7", 250, false},
};

TEST(GameState, TheTwelveTimersHaveTheirIntervalsAndOnlyFourRunFromCreation)
{
    // The fixture's create() is not called, so these are the values the timers hold before
    // FormCreate runs.
    GameFixture f;
    const auto timers = f.game.timers.all();
    // This must stop the test on a mismatch, since the loop indexes the table by the number of
    // timers.
    ASSERT_EQ(timers.size(), std::size(kTimerTable));
    for (std::size_t i = 0; i < timers.size(); ++i) {
        SCOPED_TRACE(kTimerTable[i].name);
        EXPECT_EQ(timers[i]->name(), kTimerTable[i].name);
        EXPECT_EQ(timers[i]->interval(), kTimerTable[i].intervalMs);
        EXPECT_EQ(timers[i]->enabled(), kTimerTable[i].runningAtCreation);
    }
}

struct SpriteRow {
    const char* name;
    // A pointer to member lets one constant table serve any GameState; the test applies it to its
    // own fixture's state.
    Sprite GameState::*sprite;
    int left, top, width, height;
};

const SpriteRow kSprites[] = {
    {"c", &GameState::c, 146, 318, 32, 32},
    {"cr", &GameState::cr, 380, 324, 32, 32},
    {"bigami", &GameState::bigami, 182, 62, 79, 48},
    {"saku", &GameState::saku, 0, 356, 633, 111},
};

TEST(GameState, SpritesStartInTheirPlacesWithTheirSizesAndPictures)
{
    GameFixture f;
    for (const SpriteRow& row : kSprites) {
        SCOPED_TRACE(row.name);
        const Sprite& s = f.state.*row.sprite;
        EXPECT_EQ(s.left, row.left);
        EXPECT_EQ(s.top, row.top);
        EXPECT_EQ(s.width, row.width);
        EXPECT_EQ(s.height, row.height);
    }
    // Pictures are compared by address: a sprite must point at the fixture's own picture, not at
    // an equal copy.
    EXPECT_EQ(f.state.c.picture, &f.pictures.p1);
    EXPECT_EQ(f.state.cr.picture, &f.pictures.p1r);
    EXPECT_EQ(f.state.bigami.picture, &f.pictures.bigami);
    EXPECT_EQ(f.state.saku.picture, &f.pictures.saku);
    EXPECT_EQ(f.state.Image1.picture, &f.pictures.bread);
    EXPECT_EQ(f.state.ground(), 324);
}

// Only create() is called, not start(), so level 1 is already set while bread 1 is not yet live.
TEST(GameState, CreationGivesLevelOneAndLeavesTheRestZero)
{
    GameFixture f;
    f.create();
    const GameState& s = f.state;
    EXPECT_EQ(s.level, 1);
    for (std::int32_t v : {s.jumpSpeed, s.walkStep, s.mouthOpen, s.caughtCount, s.jumpCharge, s.elapsedSeconds,
                           s.netMode, s.slowInUse})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(s.breadLive[1], 0);
    // Valid indices run from 0 to 9999, and breads use them from 1.
    EXPECT_EQ(s.inventory.size(), 10000u);
    EXPECT_EQ(s.breadX.size(), 10000u);
    // Creation must seed the random source exactly once.
    EXPECT_EQ(f.random.reseeds, 1);
}

} // namespace
} // namespace crumblet::test

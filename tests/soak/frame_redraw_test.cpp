// A frame is drawn again only where its stamps changed, and the window is told only those places.
// Over every frame of seeded games (walks, jumps, eating, stones, the net, the rival, breads
// wrapping at the edges, level clears) the back buffer must equal the whole frame composed afresh,
// and a copy kept up to date only in the announced rectangles must equal it too.
#include "soak.h"

#include "case_names.h"
#include "game_fixture.h"
#include "reference_draw.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace crumblet::test {
namespace {

#ifdef CRUMBLET_SHORT_SOAK
constexpr std::int64_t kGameMs = 2 * 60'000;
constexpr std::int64_t kManyBreadsMs = 20'000;
#else
constexpr std::int64_t kGameMs = 5 * 60'000;
constexpr std::int64_t kManyBreadsMs = 60'000;
#endif

struct RedrawCase {
    const char* name;
    SoakOptions options;
    std::int64_t atLeastFrames; // a few frames fewer than the game time holds: start-up takes its time
};

void PrintTo(const RedrawCase& c, std::ostream* os) { *os << c.name; }

class FrameRedraw : public ::testing::TestWithParam<RedrawCase> {};

TEST_P(FrameRedraw, EveryFrameEqualsTheWholeRedrawAndItsChangesWereAnnounced)
{
    SoakOptions o = GetParam().options;
    // What the window would show: a colour no frame has, until a frame announces its pixels.
    Surface shown(kClientWidth, kClientHeight, rgb(1, 2, 3));
    int frames = 0;
    int levels = 0;
    std::string fault;
    o.afterEach = [&](const Game& game, const std::string& handler, std::int64_t timeMs) {
        if (handler != "Timer2")
            return true;
        ++frames;
        levels = std::max(levels, game.state.level);
        const Surface& frame = game.frame.backBuffer();
        fault = reference::differences(reference::composeFrame(game), frame);
        if (fault.empty()) {
            for (const Rect& r : dynamic_cast<const FakeWindow&>(*game.ports.mainWindow).changed)
                drawOpaqueWithin(r, shown, 0, 0, frame);
            fault = reference::differences(frame, shown);
            if (!fault.empty())
                fault = "a change the window was not told of: " + fault;
        }
        if (!fault.empty())
            fault += " (frame " + std::to_string(frames) + ", " + std::to_string(timeMs) + " ms, level " +
                     std::to_string(game.state.level) + ")";
        return fault.empty();
    };
    soak(o);
    std::cout << frames << " frames compared, levels up to " << levels << "\n";
    EXPECT_EQ(fault, "");
    EXPECT_GE(frames, GetParam().atLeastFrames);
}

INSTANTIATE_TEST_SUITE_P(
    Games, FrameRedraw,
    ::testing::Values(RedrawCase{"randomPlayerFromLevelOne", {31, kGameMs, 1, true}, kGameMs / 100 * 9 / 10},
                      RedrawCase{"randomPlayerAmongManyBreads", {32, kManyBreadsMs, 300, true}, kManyBreadsMs / 100 * 9 / 10},
                      RedrawCase{"climberThroughLevelClears", {33, kGameMs, 1, true, 12}, 300}),
    PrintedName());

} // namespace
} // namespace crumblet::test

// The cost of one frame with the real art (drawn where it changed, with warm and with cold caches,
// and drawn whole), against the literal composition and a bare background copy.
#include "fake_dialogs.h"
#include "game.h"
#include "startup.h"
#include "picture_resources.h"
#include "reference_draw.h"
#include "simulated_time.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace crumblet {
namespace {

const Pictures& art()
{
    static const Pictures pictures = loadPictures();
    return pictures;
}

Surface scenery()
{
    Surface s(kClientWidth, kClientHeight);
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            s.at(x, y) = rgb(90 + y / 4, 160 + x % 64, 220 - y / 3);
    return s;
}

// A game in full flight: the breads spread over the window at their own speeds, each having come in
// from the right at least once, so that they carry items as play would have them.
class FlyingGame {
public:
    explicit FlyingGame(int breads)
    {
        game.FormCreate([](const std::string&) { return PictureLoad{scenery(), {}}; });
        game.levels.placeFirstFlight(breads);
        GameState& s = game.state;
        for (int i = 1; i <= breads; ++i) {
            const auto n = static_cast<std::size_t>(i);
            s.breadX[n] = random.random(kClientWidth + 22) - 21;
            s.breadY[n] = random.random(254);
            s.breadSpeed[n] = random.random(10) + 10;
        }
        // No bread crosses in more than 70 frames; they re-enter at their own moments from then on.
        for (int frame = 0; frame < 70; ++frame)
            game.frame.Timer2Timer();
    }

    SimulatedTime time;
    LcgRandom random{[] { return 20240611u; }};
    test::FakeDialogs dialogs;
    StatusWindowState status;
    Game game{time.scheduler(), random, dialogs, status, art()};
};

void BM_Frame(benchmark::State& st)
{
    FlyingGame flying(static_cast<int>(st.range(0)));
    for (auto _ : st) {
        flying.game.frame.Timer2Timer();
        benchmark::DoNotOptimize(flying.game.frame.backBuffer().pixels.data());
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
}
BENCHMARK(BM_Frame)->Arg(1)->Arg(100)->Arg(2500)->Arg(9999)->Arg(12000)->Unit(benchmark::kMicrosecond);

// The same frames as the program meets them, every 100 ms: whatever ran meanwhile (Qt's copy to the
// screen, the X server, the other timers) has pushed the frame's memory out of the caches.
void BM_FrameColdCaches(benchmark::State& st)
{
    FlyingGame flying(static_cast<int>(st.range(0)));
    std::vector<std::uint64_t> elsewhere(8u << 20); // 64 MiB
    std::uint64_t sum = 0;
    for (auto _ : st) {
        st.PauseTiming();
        for (std::size_t i = 0; i < elsewhere.size(); i += 8)
            sum += ++elsewhere[i];
        st.ResumeTiming();
        flying.game.frame.Timer2Timer();
        benchmark::DoNotOptimize(flying.game.frame.backBuffer().pixels.data());
    }
    benchmark::DoNotOptimize(sum);
    st.SetItemsProcessed(st.iterations() * st.range(0));
}
BENCHMARK(BM_FrameColdCaches)->Arg(1)->Arg(100)->Arg(2500)->Unit(benchmark::kMicrosecond);

// The same frames drawn whole each time, as after a resize: what drawing only the changes saves.
void BM_WholeFrame(benchmark::State& st)
{
    FlyingGame flying(static_cast<int>(st.range(0)));
    for (auto _ : st) {
        flying.game.frame.FormResize();
        flying.game.frame.Timer2Timer();
        benchmark::DoNotOptimize(flying.game.frame.backBuffer().pixels.data());
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
}
BENCHMARK(BM_WholeFrame)->Arg(1)->Arg(100)->Arg(2500)->Unit(benchmark::kMicrosecond);

void BM_ReferenceFrame(benchmark::State& st)
{
    FlyingGame flying(static_cast<int>(st.range(0)));
    for (auto _ : st) {
        Surface frame = reference::composeFrame(flying.game);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
}
BENCHMARK(BM_ReferenceFrame)->Arg(1)->Arg(100)->Arg(2500)->Arg(9999)->Unit(benchmark::kMicrosecond);

void BM_BackgroundCopy(benchmark::State& st)
{
    const Surface background = scenery();
    Surface backBuffer(kClientWidth, kClientHeight);
    for (auto _ : st) {
        drawOpaque(backBuffer, 0, 0, background);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BackgroundCopy)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace crumblet

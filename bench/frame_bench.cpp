// The cost of one frame with the real art (drawn where it changed, with warm and with cold caches,
// and drawn whole), against the literal composition and a bare background copy.
#include "flying_game.h"
#include "picture_resources.h"
#include "reference_draw.h"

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

void BM_Frame(benchmark::State& st)
{
    FlyingGame flying(static_cast<int>(st.range(0)), art());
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
    FlyingGame flying(static_cast<int>(st.range(0)), art());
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
    FlyingGame flying(static_cast<int>(st.range(0)), art());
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
    FlyingGame flying(static_cast<int>(st.range(0)), art());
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

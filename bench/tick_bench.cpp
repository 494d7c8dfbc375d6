// The cost of one logic tick, both halves, when nothing changes; of the tick's digest that lets the
// scheduler skip the ticks that would change nothing; and of the whole state's digest that a
// recording holds once a second.
#include "fake_dialogs.h"
#include "game.h"
#include "simulated_time.h"
#include "startup.h"
#include "state_digest.h"
#include "test_pictures.h"

#include <benchmark/benchmark.h>

namespace crumblet {
namespace {

// A level in full flight with every bread out of reach; the mouth open, so that the catch test
// looks at every bread as it does while the player eats.
class QuietGame {
public:
    explicit QuietGame(int level, bool mouthOpen)
    {
        game.FormCreate([](const std::string&) { return PictureLoad{Surface(kClientWidth, kClientHeight), {}}; });
        game.levels.placeFirstFlight(level);
        for (int i = 1; i <= level; ++i) {
            const auto n = static_cast<std::size_t>(i);
            game.state.breadX[n] = 20 + i % 500;
            game.state.breadY[n] = 10 + i % 200;
        }
        game.state.inventory[1] = 3;
        game.state.mouthOpen = mouthOpen ? 1 : 0;
        game.Timer4Timer(); // the texts and pictures take their values once
    }

    SimulatedTime time;
    LcgRandom random{[] { return 99u; }};
    test::FakeDialogs dialogs;
    StatusWindowState status;
    Pictures pictures = test::makeTestPictures();
    Game game{time.scheduler(), random, dialogs, status, pictures};
};

void BM_LogicTick(benchmark::State& st)
{
    QuietGame quiet(static_cast<int>(st.range(0)), st.range(1) != 0);
    for (auto _ : st) {
        quiet.game.Timer4Timer();
        benchmark::ClobberMemory();
    }
    st.SetLabel(st.range(1) ? "mouth open" : "mouth shut");
}
BENCHMARK(BM_LogicTick)
    ->ArgsProduct({{1, 2500, 9999, 12000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The tick's digest, taken before and after every logic tick that runs and after every other
// handler: it decides whether the next ticks may be skipped. It looks at the breads only while the
// mouth is open.
void BM_LogicTickDigest(benchmark::State& st)
{
    QuietGame quiet(static_cast<int>(st.range(0)), st.range(1) != 0);
    for (auto _ : st)
        benchmark::DoNotOptimize(logicTickDigest(quiet.game));
    st.SetLabel(st.range(1) ? "mouth open" : "mouth shut");
}
BENCHMARK(BM_LogicTickDigest)->ArgsProduct({{1, 2500, 12000}, {0, 1}})->Unit(benchmark::kMicrosecond);

void BM_StateDigest(benchmark::State& st)
{
    QuietGame quiet(static_cast<int>(st.range(0)), false);
    for (auto _ : st)
        benchmark::DoNotOptimize(stateDigest(quiet.game));
}
BENCHMARK(BM_StateDigest)->Arg(1)->Arg(2500)->Arg(12000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace crumblet

// The frame's composition timed without Google Benchmark or Qt, so that the same file builds natively
// and as WebAssembly and the two can be set side by side (bench/frame_time_ratio.sh). The pictures
// are the tests' own, of the real sizes; both builds compose the very same frames, which the
// closing sum of their pixels shows.
// Usage: frame_time [batches]   (default 15; prints the fastest batch's time per frame, by breads:
//        on a machine shared with other work, the one least disturbed)
#include "flying_game.h"
#include "test_pictures.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace crumblet {
namespace {

struct Count {
    int breads;
    int framesPerBatch; // some 20 ms of native work each
};

// Pixels folded in order, not as bytes: the same on any byte order.
std::uint64_t fold(std::uint64_t sum, const Surface& frame)
{
    for (const Pixel p : frame.pixels)
        sum = (sum ^ p) * 0x100000001b3u;
    return sum;
}

int run(int batches)
{
    const Pictures pictures = test::makeTestPictures();
    std::uint64_t sum = 0xcbf29ce484222325u;
    for (const Count count : {Count{1, 30000}, Count{100, 1000}, Count{2500, 60}}) {
        FlyingGame flying(count.breads, pictures);
        double fastest = 0;
        for (int batch = 0; batch < batches; ++batch) {
            const auto start = std::chrono::steady_clock::now();
            for (int frame = 0; frame < count.framesPerBatch; ++frame)
                flying.game.frame.Timer2Timer();
            const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
            const double perFrame = took.count() / count.framesPerBatch;
            fastest = batch == 0 ? perFrame : std::min(fastest, perFrame);
        }
        std::printf("%d breads: %.2f us per frame, the fastest of %d batches of %d frames\n", count.breads, fastest,
                    batches, count.framesPerBatch);
        sum = fold(sum, flying.game.frame.backBuffer());
    }
    std::printf("pixels' sum: %016llx\n", static_cast<unsigned long long>(sum));
    return 0;
}

} // namespace
} // namespace crumblet

int main(int argc, char** argv)
{
    const int batches = argc > 1 ? std::atoi(argv[1]) : 15;
    if (argc > 2 || batches < 1) {
        std::fprintf(stderr, "usage: frame_time [batches]\n");
        return 2;
    }
    return crumblet::run(batches);
}

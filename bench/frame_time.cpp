// The frame's composition timed without Google Benchmark or Qt, so that the same file builds natively
// and as WebAssembly and the two can be set side by side (bench/frame_time_ratio.sh). The pictures
// are the tests' own, of the real sizes; both builds compose the very same frames, which the
// closing sum of their pixels shows.
// Usage: frame_time [batches]   (default 15; prints the median batch's time per frame, by breads)
#include "flying_game.h"
#include "test_pictures.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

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
    for (const Count count : {Count{1, 4000}, Count{100, 1000}, Count{2500, 60}}) {
        FlyingGame flying(count.breads, pictures);
        std::vector<double> perFrame;
        for (int batch = 0; batch < batches; ++batch) {
            const auto start = std::chrono::steady_clock::now();
            for (int frame = 0; frame < count.framesPerBatch; ++frame)
                flying.game.frame.Timer2Timer();
            const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
            perFrame.push_back(took.count() / count.framesPerBatch);
        }
        std::nth_element(perFrame.begin(), perFrame.begin() + batches / 2, perFrame.end());
        std::printf("%d breads: %.2f us per frame, the median of %d batches of %d frames\n", count.breads,
                    perFrame[static_cast<std::size_t>(batches / 2)], batches, count.framesPerBatch);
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

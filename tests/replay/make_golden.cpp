// Writes the golden recording: some minutes of the seeded random player's game with the game's own
// pictures, which every test run verifies with the program. Run it (cmake --build <build> --target
// golden-recording) only when a change of the rules' behaviour is meant.
#include "picture_resources.h"
#include "recorded_play.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <recording to write>\n", argv[0]);
        return 2;
    }
    crumblet::test::RecordedPlayOptions options;
    options.seed = 2026;
    options.gameMs = 240'000;
    options.pictures = crumblet::loadPictures();
    const auto play = crumblet::test::playRecorded(argv[1], options);
    std::printf("%s: %.1f s of play, level %d, %d inputs, %d boxes\n", argv[1], static_cast<double>(play.gameMs) / 1000.0,
                play.level, play.inputs, play.boxes);
    return 0;
}

// Writes the golden recordings into the folder given: games of the recorded player with the game's
// own pictures, which every test run verifies with the program. Run it (cmake --build <build>
// --target golden-recording) only when a change of the rules' behaviour is meant.
#include "golden_set.h"
#include "picture_resources.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder of the golden recordings>\n", argv[0]);
        return 2;
    }
    for (const auto& golden : crumblet::test::kGoldenSet) {
        const std::string path = std::string(argv[1]) + "/" + golden.file;
        auto options = golden.options();
        options.pictures = crumblet::loadPictures();
        const auto play = crumblet::test::playRecorded(path, options);
        std::printf("%s: %.1f s of play, level %d, %d inputs, %d boxes\n", path.c_str(),
                    static_cast<double>(play.gameMs) / 1000.0, play.level, play.inputs, play.boxes);
    }
    return 0;
}

// crumblet-verify FILE [--force]: replays a recording without a display and compares every digest,
// as `crumblet --verify` does, with the same output and exit statuses.
#include "verification.h"

#include <iostream>
#include <string>
#include <string_view>

using namespace crumblet;

namespace {

constexpr const char* kUsage =
    "Usage: crumblet-verify FILE [--force]\n"
    "Replays the Crumblet recording FILE without a display, as fast as it goes, and compares the game\n"
    "with it. --force replays a recording made with another revision of the rules all the same.\n"
    "Exit status: 0 when it replays identically, 1 where the game parts from it, it owes a digest or\n"
    "holds none, or it was made with other rules, 2 when FILE is not a readable recording or an\n"
    "argument is refused.\n";

} // namespace

int main(int argc, char** argv)
{
    std::string file;
    bool force = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--version" || arg == "-v") {
            std::cout << "crumblet-verify " << CRUMBLET_VERSION << '\n';
            return 0;
        }
        if (arg == "--force") {
            force = true;
        } else if (arg.empty() || arg[0] == '-' || !file.empty()) {
            std::cerr << "crumblet: " << (arg.starts_with('-') ? "unknown option: " : "unexpected argument: ") << arg
                      << "\n\n"
                      << kUsage;
            return 2;
        } else {
            file = arg;
        }
    }
    if (file.empty()) {
        std::cerr << "crumblet: no recording named\n\n" << kUsage;
        return 2;
    }
    // The rules read no pixel of the pictures: pictures of no size replay the game alike.
    return reportVerification(file, Pictures{}, force, std::cout);
}

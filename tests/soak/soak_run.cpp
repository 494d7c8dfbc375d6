// The long soaks, run by hand: soak_run <hours> [seed] [start level] [until level]. With an until
// level the aiming player clears levels up to it, the hours bounding the run. Prints the figures
// and exits 1 on any failure.
#include "soak.h"

#include <chrono>
#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace crumblet::test;
    SoakOptions o;
    o.gameMs = static_cast<std::int64_t>((argc > 1 ? std::atof(argv[1]) : 168.0) * 3'600'000);
    o.seed = argc > 2 ? static_cast<std::uint32_t>(std::atoi(argv[2])) : 7;
    o.startLevel = argc > 3 ? std::atoi(argv[3]) : 1;
    o.untilLevel = argc > 4 ? std::atoi(argv[4]) : 0;
    const auto started = std::chrono::steady_clock::now();
    const SoakReport r = soak(o);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << static_cast<double>(r.gameMs) / 3.6e6 << " h of game time in " << seconds << " s, " << r.events
              << " events, " << r.checks << " invariant checks, " << r.levelsCleared << " levels cleared (at level "
              << r.finalLevel << ", bread tables of " << r.breadTables << "), " << r.failures.size() << " failures\n";
    for (const auto& f : r.failures)
        std::cout << "  " << f << '\n';
    return r.failures.empty() ? 0 : 1;
}

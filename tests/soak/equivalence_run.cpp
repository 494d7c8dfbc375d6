// The long comparison of the two schedules, run by hand: equivalence_run <hours> [seed] [start level].
// Prints the figures and exits 1 when the games part.
#include "schedule_equivalence.h"

#include <chrono>
#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace crumblet::test;
    SoakOptions o;
    o.gameMs = static_cast<std::int64_t>((argc > 1 ? std::atof(argv[1]) : 24.0) * 3'600'000);
    o.seed = argc > 2 ? static_cast<std::uint32_t>(std::atoi(argv[2])) : 9;
    o.startLevel = argc > 3 ? std::atoi(argv[3]) : 1;
    const auto started = std::chrono::steady_clock::now();
    const EquivalenceReport r = compareSchedules(soakPlayer(o));
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << static_cast<double>(r.gameMs) / 3.6e6 << " h of game time in " << seconds << " s, " << r.handlers
              << " handlers compared" << (r.parting.empty() ? ", no difference\n" : ", the games part " + r.parting + "\n");
    return r.parting.empty() ? 0 : 1;
}

#pragma once

#include "fake_dialogs.h"
#include "game.h"
#include "simulated_time.h"

namespace crumblet {

// A background of the window's size with something in every pixel, so no copy of it is trivial.
inline Surface scenery()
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
    FlyingGame(int breads, const Pictures& pictures) : game{time.scheduler(), random, dialogs, status, pictures}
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
    Game game;
};

} // namespace crumblet

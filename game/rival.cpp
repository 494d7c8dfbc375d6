#include "rival.h"

namespace crumblet {

Rival::Rival(GameState& state, StatusWindowState& status, RandomSource& random, const Pictures& pictures,
             const Ports& ports)
    : state_(state), status_(status), random_(random), pictures_(pictures), ports_(ports)
{
}

void Rival::rctrTimer()
{
    GameState& s = state_;
    const int step = random_.random(11) + s.level / 10;
    // Tested before the step: the rival may stand beyond the edge for one tick.
    wrapAtEdges(s.cr, ports_.outerWidth());
    s.cr.picture = &pictures_.p1r;
    s.cr.left += step;
}

bool touchesRival(const GameState& s)
{
    const Sprite& c = s.c;
    const Sprite& cr = s.cr;
    // Only the player's top-left corner counts, every bound inclusive.
    return cr.left <= c.left && c.left <= cr.left + cr.width && cr.top <= c.top && c.top <= cr.top + cr.height;
}

void Rival::Timer7Timer()
{
    if (touchesRival(state_))
        status_.tai.setPosition(status_.tai.position() - state_.level / 10);
}

} // namespace crumblet

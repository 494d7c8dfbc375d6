/*
 * Each tick wraps the player, moves the breads, composes the picture, writes the status texts and
 * presents the changed rectangles last.
 */
#include "frame.h"

#include "flight.h"

#include <string>

namespace crumblet {

Frame::Frame(GameState& state, StatusWindowState& status, Timers& timers, RandomSource& random,
             const Pictures& pictures, const Ports& ports)
    : state_(state), status_(status), Timer2(timers.Timer2), random_(random), pictures_(pictures), ports_(ports)
{
}

void Frame::Timer2Timer()
{
    GameState& s = state_;
    wrapAtEdges(s.c, ports_.outerWidth());
    status_.lebel.set(StatusWindowState::levelText(Text::number(s.level)));
    // Moving every bread before drawing any keeps both the order of the random draws and the pixels.
    flyBreads(s, random_, pictures_, ports_.outerWidth());
    // This refers to the composition's own list, which the next compose overwrites, so use it
    // within this tick.
    const std::vector<Rect>& changed = composition_.compose(s, background(), scratch_, pani2);

    status_.Label10.set(std::to_string(s.caughtCount) + "/" + std::to_string(s.level));
    status_.pansp.setPosition(s.caughtCount);
    // The gauge ends at 50, so a position of 25 shows as 50 percent.
    status_.Label11.set(std::to_string(2 * status_.tai.position()));
    s.Label6.set(std::to_string(s.c.left) + "," + std::to_string(s.c.top));

    if (ports_.mainWindow)
        ports_.mainWindow->present(pani2, changed);
}

void Frame::FormResize()
{
    Timer2.stop();
    Timer2.start();
    // The next tick then redraws and presents the full frame, not just what moved.
    composition_.invalidate();
}

} // namespace crumblet

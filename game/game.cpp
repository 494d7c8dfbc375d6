#include "game.h"

namespace crumblet {

Game::Game(Scheduler& scheduler, RandomSource& randomSource, Dialogs& boxes, StatusWindowState& statusState,
           const Pictures& art)
    : status(statusState),
      pictures(art),
      random(randomSource),
      dialogs(boxes),
      timers(scheduler),
      frame(state, status, timers, random, pictures, ports),
      levels(state, status, timers, random, dialogs, pictures, ports),
      player(state, status, timers, pictures),
      catching(state, status, timers, levels),
      items(state, status, timers, dialogs, ports),
      rival(state, status, random, pictures, ports),
      shop(state, ports),
      statusRules(state, items, shop, ports),
      scheduler_(scheduler),
      errors_(dialogs)
{
    state.c.picture = &pictures.p1;
    state.cr.picture = &pictures.p1r;
    state.bigami.picture = &pictures.bigami;
    state.saku.picture = &pictures.saku;
    state.Image1.picture = &pictures.bread;

    scheduler_.setRunner([this](const std::function<void()>& handler) { errors_.run(handler); });
    timers.Timer1.setHandler([this] { player.Timer1Timer(); });
    timers.lrctl.setHandler([this] { player.lrctlTimer(); });
    timers.Timer3.setHandler([this] { player.Timer3Timer(); });
    timers.Timer2.setHandler([this] { frame.Timer2Timer(); });
    timers.Timer4.setHandler([this] { Timer4Timer(); });
    timers.stopt.setHandler([this] { catching.stoptTimer(); });
    timers.ami.setHandler([this] { items.amiTimer(); });
    timers.slow.setHandler([this] { items.slowTimer(); });
    timers.Timer6.setHandler([this] { items.Timer6Timer(); });
    timers.Timer5.setHandler([this] { levels.Timer5Timer(); });
    timers.rctr.setHandler([this] { rival.rctrTimer(); });
    timers.Timer7.setHandler([this] { rival.Timer7Timer(); });
}

Game::~Game()
{
    // The scheduler may outlive the game; it must not call into it any more.
    scheduler_.setRunner(nullptr);
    for (Timer* t : timers.all())
        t->setHandler(nullptr);
}

void Game::FormCreate(const PictureReader& read)
{
    PictureLoad background = read("bimg.bmp");
    const bool loaded = background.image.has_value();
    frame.setBackground(std::move(background.image));
    levels.FormCreate();
    // Reported only now: the box's loop runs the timers, and they expect level 1.
    if (!loaded)
        errors_.report(background.error);
}

void Game::Timer4Timer()
{
    // The display first: an item collected in this tick shows from the next one on.
    items.Timer4Timer();
    catching.Timer4Timer();
}

} // namespace crumblet

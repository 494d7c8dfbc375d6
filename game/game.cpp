#include "game.h"

#include "state_digest.h"

namespace crumblet {

Game::Game(Scheduler& scheduler, RandomSource& randomSource, Dialogs& boxes, StatusWindowState& statusState,
           const Pictures& art)
    : status(statusState),
      pictures(art),
      random(randomSource),
      dialogs(boxes_),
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
      boxes_(*this, boxes),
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
    // The logic tick reads nothing but the state: once a run of it changes nothing, the next
    // would not either, until what it reads or writes changes.
    timers.Timer4.skipWhileSettled([this] { return logicTickDigest(*this); });
    timers.stopt.setHandler([this] { catching.stoptTimer(); });
    timers.ami.setHandler([this] { items.amiTimer(); });
    timers.slow.setHandler([this] { items.slowTimer(); });
    timers.Timer6.setHandler([this] { items.Timer6Timer(); });
    timers.Timer5.setHandler([this] { levels.Timer5Timer(); });
    timers.rctr.setHandler([this] { rival.rctrTimer(); });
    timers.Timer7.setHandler([this] { rival.Timer7Timer(); });
    // The contact check too reads nothing but the state: a player away from the rival, or one it
    // cannot drain (below level 10, or drained already), need not wake the program four times a second.
    timers.Timer7.skipWhileSettled([this] { return contactDigest(*this); });
}

Game::~Game()
{
    // The scheduler may outlive the game; it must not call into it any more.
    scheduler_.setRunner(nullptr);
    for (Timer* t : timers.all()) {
        t->setHandler(nullptr);
        t->skipWhileSettled(nullptr);
    }
}

// The ticks already due run first: an input comes after every tick due by its time, whatever
// the platform delivered first, so that its place among the ticks is its time alone.
void Game::input(const Input& in)
{
    scheduler_.runDue();
    if (listener)
        listener->input(in);
    handle([this, in] { dispatch(in); });
}

void Game::dispatch(const Input& in)
{
    switch (in.handler) {
    case Handler::SpeedButton1MouseDown: player.SpeedButton1MouseDown(); break;
    case Handler::SpeedButton1MouseUp: player.SpeedButton1MouseUp(); break;
    case Handler::SpeedButton2MouseDown: player.SpeedButton2MouseDown(); break;
    case Handler::SpeedButton2MouseUp: player.SpeedButton2MouseUp(); break;
    case Handler::SpeedButton3MouseDown: player.SpeedButton3MouseDown(); break;
    case Handler::SpeedButton3MouseUp: player.SpeedButton3MouseUp(); break;
    case Handler::SpeedButton4MouseDown: player.SpeedButton4MouseDown(); break;
    case Handler::SpeedButton4MouseUp: player.SpeedButton4MouseUp(); break;
    case Handler::SpeedButton4Click: player.SpeedButton4Click(); break;
    case Handler::FormKeyDown: player.FormKeyDown(in.key); break;
    case Handler::FormKeyUp: player.FormKeyUp(in.key); break;
    case Handler::FormMouseWheelUp: player.FormMouseWheelUp(); break;
    case Handler::FormMouseWheelDown: player.FormMouseWheelDown(); break;
    case Handler::FormResize: frame.FormResize(); break;
    case Handler::it1Click: statusRules.it1Click(); break;
    case Handler::it3Click: statusRules.it3Click(); break;
    case Handler::it4Click: statusRules.it4Click(); break;
    case Handler::it5Click: statusRules.it5Click(); break;
    case Handler::it6Click: statusRules.it6Click(); break;
    case Handler::it7Click: statusRules.it7Click(); break;
    case Handler::it8Click: statusRules.it8Click(); break;
    case Handler::ShopFormShow: shop.FormShow(); break;
    case Handler::ShopFormHide: shop.FormHide(); break;
    case Handler::goldClick: shop.select(Payment::gold); break;
    case Handler::diaClick: shop.select(Payment::dia); break;
    case Handler::amiClick: shop.amiClick(); break;
    case Handler::comClick: shop.comClick(); break;
    case Handler::pwClick: shop.pwClick(); break;
    case Handler::pw2Click: shop.pw2Click(); break;
    case Handler::slowClick: shop.slowClick(); break;
    }
}

void Game::handle(const std::function<void()>& handler)
{
    errors_.run(handler);
    scheduler_.stateMayHaveChanged();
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

std::string Game::Boxes::inputBox(const Text& caption, const Text& prompt, int maxLength)
{
    opened("input", caption, prompt);
    std::string answer = boxes_.inputBox(caption, prompt, maxLength);
    closed(answer);
    return answer;
}

bool Game::Boxes::messageBox(const Text& text, const Text& caption, BoxIcon icon)
{
    opened("message", caption, text);
    const bool ok = boxes_.messageBox(text, caption, icon);
    closed(ok ? "ok" : "closed");
    return ok;
}

void Game::Boxes::errorReport(const Text& message)
{
    opened("error", "", message);
    boxes_.errorReport(message);
    closed("");
}

// The box's loop runs the timers, the logic tick too where the handler that opens it changed what
// the tick reads.
void Game::Boxes::opened(const char* kind, const Text& caption, const Text& text)
{
    game_.scheduler_.stateMayHaveChanged();
    if (game_.listener)
        game_.listener->boxOpened(kind, caption.japanese(), text.japanese());
}

// The answer comes from outside, at the time it came, after every tick due by then (as an input
// does): the logic tick looks again.
void Game::Boxes::closed(const std::string& answer)
{
    game_.scheduler_.runDue();
    game_.scheduler_.stateMayHaveChanged();
    if (game_.listener)
        game_.listener->boxClosed(answer);
}

} // namespace crumblet

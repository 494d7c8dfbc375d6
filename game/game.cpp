#include "game.h"

#include "items.h"

#include <algorithm>

namespace crumblet {

Game::Game(Scheduler& scheduler, RandomSource& random, Dialogs& dialogs, StatusWindowState& statusWindow,
           const Pictures& pictures)
    : status(statusWindow),
      Timer1(scheduler.add("Timer1", 100, true)),
      lrctl(scheduler.add("lrctl", 100, false)),
      Timer2(scheduler.add("Timer2", 100, true)),
      Timer3(scheduler.add("Timer3", 100, false)),
      Timer4(scheduler.add("Timer4", 1, true)),
      stopt(scheduler.add("stopt", 5000, false)),
      ami(scheduler.add("ami", 5000, false)),
      Timer5(scheduler.add("Timer5", 1000, false)),
      slow(scheduler.add("slow", 10000, false)),
      Timer6(scheduler.add("Timer6", 300, false)),
      rctr(scheduler.add("rctr", 50, true)),
      Timer7(scheduler.add("Timer7", 250, false)),
      random_(random),
      dialogs_(dialogs),
      pictures_(pictures)
{
    state.c.picture = &pictures_.p1;
    state.cr.picture = &pictures_.p1r;
    state.bigami.picture = &pictures_.bigami;
    state.saku.picture = &pictures_.saku;
    state.Image1.picture = &pictures_.bread;

    Timer1.setHandler([this] { Timer1Timer(); });
    Timer2.setHandler([this] { Timer2Timer(); });
    Timer4.setHandler([this] { Timer4Timer(); });
}

void Game::FormCreate(const PictureReader& read)
{
    PictureLoad background = read("bimg.bmp");
    Image4 = std::move(background.image);
    state.elapsedSeconds = 0;
    state.jumpCharge = 0;
    random_.reseed();
    state.level = 1;
    // Reported only now: the box's loop runs the timers, and they expect level 1.
    if (!Image4)
        dialogs_.errorReport(background.error);
}

int Game::outerWidth() const
{
    return window_ ? window_->outerWidth() : kClientWidth;
}

void Game::placeFirstFlight(int startLevel)
{
    state.jumpCharge = 0;
    random_.reseed();
    state.level = startLevel;
    status.pansp.setMaximum(state.level);
    state.mouthOpen = 0;
    state.caughtCount = 0;
    for (int i = 1; i <= state.level; ++i) {
        state.breadItemPicture[static_cast<std::size_t>(i)] = nullptr;
        state.breadSpeed[static_cast<std::size_t>(i)] = 10;
        state.breadY[static_cast<std::size_t>(i)] = random_.random(180);
        state.breadDY[static_cast<std::size_t>(i)] = 0;
        state.breadLive[static_cast<std::size_t>(i)] = 1;
    }
    state.jumpSpeed = -1;
    Timer7.start();
    Timer5.start();
    state.c.top = state.saku.top - state.c.height;
}

void Game::Timer1Timer()
{
    // Gravity: a fall ends exactly on the fence.
    const int ground = state.saku.top - state.c.height;
    if (state.c.top - state.jumpSpeed < ground)
        state.c.top -= state.jumpSpeed;
    else
        state.c.top = ground;
    --state.jumpSpeed;
}

void Game::Timer4Timer()
{
    status.Label9.set(std::to_string(state.elapsedSeconds) + "秒経過");
    refreshItemAvailability();
    writeCountTexts();
}

void Game::refreshItemAvailability()
{
    const auto count = [this](int code) { return state.inventory[static_cast<std::size_t>(code)]; };
    if (state.netInUse == 0)
        ToolButton1.available = count(item::Net) > 0;
    ToolButton2.available = count(item::Communicator) > 0;
    ToolButton3.available = count(item::PowerUp) > 0;
    ToolButton4.available = count(item::PowerUp2) > 0;
    if (state.slowInUse == 0)
        ToolButton5.available = count(item::Slow) > 0;

    status.it7.handCursor.set(count(item::Diamond) > 0);
    status.it5.handCursor.set(count(item::Coin) > 0);
    status.it1.handCursor.set(ToolButton1.available);
    status.it3.handCursor.set(ToolButton2.available);
    status.it4.handCursor.set(ToolButton3.available);
    status.it6.handCursor.set(ToolButton4.available);
    status.it8.handCursor.set(ToolButton5.available);

    status.it1.enabled.set(ToolButton1.available);
    status.it3.enabled.set(ToolButton2.available);
    status.it4.enabled.set(ToolButton3.available);
    status.it6.enabled.set(ToolButton4.available);
    status.it8.enabled.set(ToolButton5.available);
}

void Game::writeCountTexts()
{
    const auto text = [this](const char* prefix, int code) {
        return prefix + std::to_string(state.inventory[static_cast<std::size_t>(code)]);
    };
    status.Label7.set(text("網×", item::Net));
    status.Label6.set(text("コミュニケーター×", item::Communicator));
    status.Label5.set(text("パワーアップ×", item::PowerUp));
    status.Label4.set(text("スロー×", item::Slow));
    status.Label3.set(text("パワーアップⅡ×", item::PowerUp2));
    status.Label2.set(text("コイン×", item::Coin));
    status.Label1.set(text("ダイヤモンド×", item::Diamond));
}

} // namespace crumblet

#include "items.h"

#include "item_codes.h"

#include <string>

namespace crumblet {

Items::Items(GameState& state, StatusWindowState& status, Timers& timers, Dialogs& dialogs, const Ports& ports)
    : state_(state), status_(status), timers_(timers), dialogs_(dialogs), ports_(ports)
{
}

void Items::Timer4Timer()
{
    status_.showElapsedSeconds(state_.elapsedSeconds);
    refreshAvailability();
    writeCountTexts();
}

void Items::refreshAvailability()
{
    GameState& s = state_;
    const auto count = [&s](int code) { return s.inventory[at(code)]; };
    if (s.netMode != 10)
        s.ToolButton1.available = count(item::Net) > 0;
    s.ToolButton2.available = count(item::Communicator) > 0;
    s.ToolButton3.available = count(item::PowerUp) > 0;
    s.ToolButton4.available = count(item::PowerUp2) > 0;
    if (s.slowInUse == 0)
        s.ToolButton5.available = count(item::Slow) > 0;

    status_.it7.handCursor.set(count(item::Diamond) > 0);
    status_.it5.handCursor.set(count(item::Coin) > 0);
    status_.it1.handCursor.set(s.ToolButton1.available);
    status_.it3.handCursor.set(s.ToolButton2.available);
    status_.it4.handCursor.set(s.ToolButton3.available);
    status_.it6.handCursor.set(s.ToolButton4.available);
    status_.it8.handCursor.set(s.ToolButton5.available);

    status_.it1.enabled.set(s.ToolButton1.available);
    status_.it3.enabled.set(s.ToolButton2.available);
    status_.it4.enabled.set(s.ToolButton3.available);
    status_.it6.enabled.set(s.ToolButton4.available);
    status_.it8.enabled.set(s.ToolButton5.available);
}

void Items::writeCountTexts()
{
    const auto show = [this](Observed<Text>& label, TextPattern pattern, int code) {
        StatusWindowState::showNumber(label, pattern, state_.inventory[at(code)]);
    };
    show(status_.Label7, gameText("GameText", "網×%1"), item::Net);
    show(status_.Label6, gameText("GameText", "コミュニケーター×%1"), item::Communicator);
    show(status_.Label5, gameText("GameText", "パワーアップ×%1"), item::PowerUp);
    show(status_.Label4, gameText("GameText", "スロー×%1"), item::Slow);
    show(status_.Label3, gameText("GameText", "パワーアップⅡ×%1"), item::PowerUp2);
    show(status_.Label2, gameText("GameText", "コイン×%1"), item::Coin);
    show(status_.Label1, gameText("GameText", "ダイヤモンド×%1"), item::Diamond);
}

void Items::ToolButton1Click()
{
    timers_.ami.start();
    // Placed at once, so that the net stands at the cursor from the next frame on; after the
    // first net the timer is already running and keeps its period.
    timers_.Timer6.start();
    Timer6Timer();
    state_.netMode = 10;
    state_.ToolButton1.available = false;
    --state_.inventory[item::Net];
}

void Items::Timer6Timer()
{
    if (!ports_.cursor || !ports_.mainWindow)
        return;
    // The handle end at the cursor; the main window's outer corner, frame included, is the origin.
    const Point cursor = ports_.cursor->position();
    const Point window = ports_.mainWindow->outerPosition();
    Sprite& net = state_.bigami;
    net.left = cursor.x - window.x - net.width - 2;
    net.top = cursor.y - window.y - 25;
}

void Items::amiTimer()
{
    state_.netMode = 0;
    state_.ToolButton1.available = true; // the next availability rule sets it from the count
    timers_.ami.stop();
}

void Items::useStaminaItem(int code, int amount)
{
    const int stamina = status_.tai.position();
    if (stamina < kFullStamina)
        status_.tai.setPosition(stamina + amount);
    else
        dialogs_.messageBox(Text(gameText("GameText", "体力が%1なので実行できません。"), {"100"}), "ERROR",
                            BoxIcon::Error);
    --state_.inventory[at(code)]; // a refused use spends the item too, once the box is closed
}

void Items::ToolButton2Click()
{
    useStaminaItem(item::Communicator, 50);
}

void Items::ToolButton3Click()
{
    useStaminaItem(item::PowerUp, 5);
}

void Items::ToolButton4Click()
{
    useStaminaItem(item::PowerUp2, 25);
}

void Items::ToolButton5Click()
{
    timers_.Timer2.setInterval(700);
    timers_.slow.start();
    state_.ToolButton5.available = false;
    state_.slowInUse = 1;
    --state_.inventory[item::Slow];
}

void Items::slowTimer()
{
    timers_.Timer2.setInterval(100);
    state_.slowInUse = 0;
    state_.ToolButton5.available = true; // the next availability rule sets it from the count
    timers_.slow.stop();
}

} // namespace crumblet

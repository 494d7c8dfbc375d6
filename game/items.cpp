#include "items.h"

#include "item_codes.h"

#include <string>

namespace crumblet {

Items::Items(GameState& state, StatusWindowState& status) : state_(state), status_(status) {}

void Items::Timer4Timer()
{
    status_.Label9.set(std::to_string(state_.elapsedSeconds) + "秒経過");
    refreshAvailability();
    writeCountTexts();
}

void Items::refreshAvailability()
{
    GameState& s = state_;
    const auto count = [&s](int code) { return s.inventory[static_cast<std::size_t>(code)]; };
    if (s.netInUse == 0)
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
    const auto text = [this](const char* prefix, int code) {
        return prefix + std::to_string(state_.inventory[static_cast<std::size_t>(code)]);
    };
    status_.Label7.set(text("網×", item::Net));
    status_.Label6.set(text("コミュニケーター×", item::Communicator));
    status_.Label5.set(text("パワーアップ×", item::PowerUp));
    status_.Label4.set(text("スロー×", item::Slow));
    status_.Label3.set(text("パワーアップⅡ×", item::PowerUp2));
    status_.Label2.set(text("コイン×", item::Coin));
    status_.Label1.set(text("ダイヤモンド×", item::Diamond));
}

} // namespace crumblet

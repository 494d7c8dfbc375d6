#pragma once

#include "gauge.h"
#include "observed.h"
#include "text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace crumblet {

// The stamina of a full gauge tai (shown as 100 %).
constexpr int kFullStamina = 50;

// One of the status window's item pictures: clickable or not, and which cursor it shows. A tool's
// picture carries the tool's description, the one place where a player can read it.
struct ItemPictureState {
    Observed<bool> enabled{true};
    Observed<bool> handCursor{true};
    std::optional<Text> description;
};

// What the status window shows. The main window's handlers write it; the window only displays it,
// and it exists from the start so that ticks before the window is built have somewhere to write.
struct StatusWindowState {
    Gauge tai{0, kFullStamina, kFullStamina}; // stamina: the one store of it
    Gauge pansp{0, 1, 0};  // breads eaten in the level

    Observed<Text> lebel{levelText("0000")};
    Observed<Text> Label9{elapsedText(0)};
    Observed<Text> Label10{"0"};
    Observed<Text> Label11{"100"};
    Observed<Text> Label1{"×0"}; // diamonds
    Observed<Text> Label2{"×0"}; // coins
    Observed<Text> Label3{"×0"}; // power-up II
    Observed<Text> Label4{"×0"}; // slow
    Observed<Text> Label5{"×0"}; // power-up
    Observed<Text> Label6{"×0"}; // communicator; not the main window's Label6
    Observed<Text> Label7{"×0"}; // net

    ItemPictureState it7, it5;
    ItemPictureState it6{.description = Text(gameText("GameText", "パワーアップⅡ（体力50％UP)"))};
    ItemPictureState it8{.description = Text(gameText("GameText", "スロー(10秒間）"))};
    ItemPictureState it4{.description = Text(gameText("GameText", "パワーアップ（体力10%UP)"))};
    ItemPictureState it3{.description = Text(gameText("GameText", "コミュニケーター（体力100%UP）"))};
    ItemPictureState it1{.description = Text(gameText("GameText", "網(5秒間）"))};

    // The level and clock texts as the rules write them.
    static Text levelText(Text level) { return Text(gameText("GameText", "レベル：%1"), {std::move(level)}); }
    static Text elapsedText(int seconds) { return Text(kElapsedPattern, {Text::number(seconds)}); }
    // The clock text, written by the level clock and by every logic tick.
    void showElapsedSeconds(int seconds) { showNumber(Label9, kElapsedPattern, seconds); }

    // A text of one number. The logic tick rewrites its texts at every run, and composing one costs
    // more than the rest of the tick: the text is made only when its number moved.
    static void showNumber(Observed<Text>& label, TextPattern pattern, std::int64_t n)
    {
        Text number = Text::number(n);
        const Text& shown = label.get();
        if (shown.pattern() != pattern || shown.arguments().size() != 1 || shown.arguments()[0] != number)
            label.set(Text(pattern, {std::move(number)}));
    }

private:
    static constexpr TextPattern kElapsedPattern = gameText("GameText", "%1秒経過");
};

} // namespace crumblet

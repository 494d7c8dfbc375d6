#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace crumblet {

// The virtual-key codes of the keypad digits that the game listens to (NumLock on).
namespace key {
constexpr int Numpad2 = 98;
constexpr int Numpad4 = 100;
constexpr int Numpad5 = 101;
constexpr int Numpad6 = 102;
constexpr int Numpad8 = 104;
} // namespace key

// Every handler the player's input runs, by the window and control it comes from. A view hands the
// rules one of these; the game runs the handler. Being plain values, inputs can also be recorded
// and replayed.
enum class Handler {
    // The main window's pad (the eat button SpeedButton5 runs SpeedButton4MouseDown/Up, the down
    // button SpeedButton4 runs SpeedButton4Click), keys, wheel and size.
    SpeedButton1MouseDown,
    SpeedButton1MouseUp,
    SpeedButton2MouseDown,
    SpeedButton2MouseUp,
    SpeedButton3MouseDown,
    SpeedButton3MouseUp,
    SpeedButton4MouseDown,
    SpeedButton4MouseUp,
    SpeedButton4Click,
    FormKeyDown,
    FormKeyUp,
    FormMouseWheelUp,
    FormMouseWheelDown,
    FormResize,
    // The status window's pictures.
    it1Click,
    it3Click,
    it4Click,
    it5Click,
    it6Click,
    it7Click,
    it8Click,
    // The shop: shown and hidden, the payment chosen, the goods.
    ShopFormShow,
    ShopFormHide,
    goldClick,
    diaClick,
    amiClick,
    comClick,
    pwClick,
    pw2Click,
    slowClick,
};

struct Input {
    Handler handler;
    int key = 0; // the virtual-key code, for FormKeyDown and FormKeyUp

    bool operator==(const Input&) const = default;
};

// How a view hands the player's input to the rules: at once, as it comes.
using RunInput = std::function<void(const Input& input)>;

// The handler's name as the game writes it ("SpeedButton1MouseDown", "Form2.FormShow" …), and back.
std::string_view nameOf(Handler handler);
std::optional<Handler> handlerNamed(std::string_view name);
// Whether the handler takes a key code.
bool takesKey(Handler handler);

} // namespace crumblet

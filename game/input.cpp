/*
 * Translates between Handler values and their text names through one table, searched from the top
 * in both directions. The names are string literals, so a returned view stays valid for the whole
 * run.
 */
#include "input.h"

#include <array>
#include <utility>

namespace crumblet {
namespace {

// The size must equal the number of rows. A spare slot would be value-initialised to the first
// Handler with an empty name, and handlerNamed would then find that handler for an empty string.
constexpr std::array<std::pair<Handler, std::string_view>, 30> kNames{{
    {Handler::SpeedButton1MouseDown, "SpeedButton1MouseDown"},
    {Handler::SpeedButton1MouseUp, "SpeedButton1MouseUp"},
    {Handler::SpeedButton2MouseDown, "SpeedButton2MouseDown"},
    {Handler::SpeedButton2MouseUp, "SpeedButton2MouseUp"},
    {Handler::SpeedButton3MouseDown, "SpeedButton3MouseDown"},
    {Handler::SpeedButton3MouseUp, "SpeedButton3MouseUp"},
    {Handler::SpeedButton4MouseDown, "SpeedButton4MouseDown"},
    {Handler::SpeedButton4MouseUp, "SpeedButton4MouseUp"},
    {Handler::SpeedButton4Click, "SpeedButton4Click"},
    {Handler::FormKeyDown, "FormKeyDown"},
    {Handler::FormKeyUp, "FormKeyUp"},
    {Handler::FormMouseWheelUp, "FormMouseWheelUp"},
    {Handler::FormMouseWheelDown, "FormMouseWheelDown"},
    {Handler::FormResize, "FormResize"},
    {Handler::it1Click, "Form3.it1Click"},
    {Handler::it3Click, "Form3.it3Click"},
    {Handler::it4Click, "Form3.it4Click"},
    {Handler::it5Click, "Form3.it5Click"},
    {Handler::it6Click, "Form3.it6Click"},
    {Handler::it7Click, "Form3.it7Click"},
    {Handler::it8Click, "Form3.it8Click"},
    {Handler::ShopFormShow, "Form2.FormShow"},
    {Handler::ShopFormHide, "Form2.FormHide"},
    {Handler::goldClick, "Form2.goldClick"},
    {Handler::diaClick, "Form2.diaClick"},
    {Handler::amiClick, "Form2.amiClick"},
    {Handler::comClick, "Form2.comClick"},
    {Handler::pwClick, "Form2.pwClick"},
    {Handler::pw2Click, "Form2.pw2Click"},
    {Handler::slowClick, "Form2.slowClick"},
}};

} // namespace

std::string_view nameOf(Handler handler)
{
    for (const auto& [h, name] : kNames)
        if (h == handler)
            return name;
    // A handler without a row gives "?", which handlerNamed does not turn back into a handler.
    return "?";
}

std::optional<Handler> handlerNamed(std::string_view name)
{
    // The match is exact, prefix and case included: "Form2.FormShow" is found, "FormShow" is not.
    for (const auto& [h, n] : kNames)
        if (n == name)
            return h;
    return std::nullopt;
}

bool takesKey(Handler handler) { return handler == Handler::FormKeyDown || handler == Handler::FormKeyUp; }

} // namespace crumblet

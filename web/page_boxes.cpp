/*
 * Shows each box by opening it in the page and turning the loop until its answer arrives, so the
 * caller blocks while timers go on.
 */
#include "page_boxes.h"

#include "page_calls.h"

namespace crumblet {

std::string PageBoxes::inputBox(const Text& caption, const Text& prompt, int maxLength)
{
    const BoxAnswer answer = run("input", false, texts_.shown(caption), texts_.shown(prompt), maxLength);
    // A cancelled box and an OK with nothing typed both give an empty string.
    return answer.ok ? answer.text : std::string();
}

bool PageBoxes::messageBox(const Text& text, const Text& caption, BoxIcon icon)
{
    run("message", icon == BoxIcon::Error, texts_.shown(caption), texts_.shown(text), 0);
    return true; // only OK: Escape closes it as OK does
}

void PageBoxes::errorReport(const Text& message)
{
    run("error", true, "Crumblet", texts_.shown(message), 0);
}

BoxAnswer PageBoxes::run(const char* kind, bool error, const std::string& caption, const std::string& text,
                         int maxLength)
{
    const int id = crumblet_page_open_box(kind, error ? 1 : 0, caption.c_str(), text.c_str(), maxLength);
    loop_.boxOpened();
    std::optional<BoxAnswer> answer;
    // A turn may run a tick that opens another box: that nested run must return before this one
    // can go on.
    while (!answer)
        answer = loop_.turnFor(id);
    crumblet_page_close_box(id);
    loop_.boxClosed();
    return *answer;
}

} // namespace crumblet

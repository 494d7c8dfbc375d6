#pragma once

#include "dialogs.h"

#include <functional>
#include <string>
#include <vector>

namespace crumblet::test {

// Stands in for the modal boxes: answers as the test says and, while a box is "open", runs
// whatever the test gives it (usually the virtual clock), as the real nested loop would.
class FakeDialogs final : public Dialogs {
public:
    struct Shown {
        std::string kind; // "input", "message" or "error"
        std::string text;
        std::string caption;
        BoxIcon icon = BoxIcon::Information;
        int maxLength = 0;
        Text composedText; // as the rules composed them, for the windows to show
        Text composedCaption;
    };

    std::string promptAnswer;        // what the user types; empty for cancel
    bool messageClosedWithOk = true;
    std::function<void()> whileOpen; // runs inside every box
    std::vector<Shown> shown;

    std::string inputBox(const Text& caption, const Text& prompt, int maxLength) override
    {
        shown.push_back({"input", prompt.japanese(), caption.japanese(), BoxIcon::Information, maxLength, prompt, caption});
        open();
        return promptAnswer;
    }
    bool messageBox(const Text& text, const Text& caption, BoxIcon icon) override
    {
        shown.push_back({"message", text.japanese(), caption.japanese(), icon, 0, text, caption});
        open();
        return messageClosedWithOk;
    }
    void errorReport(const Text& message) override
    {
        shown.push_back({"error", message.japanese(), "Crumblet", BoxIcon::Error, 0, message, "Crumblet"});
        open();
    }

private:
    void open()
    {
        if (whileOpen)
            whileOpen();
    }
};

} // namespace crumblet::test

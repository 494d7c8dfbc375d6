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
    };

    std::string promptAnswer;        // what the user types; empty for cancel
    bool messageClosedWithOk = true;
    std::function<void()> whileOpen; // runs inside every box
    std::vector<Shown> shown;

    std::string inputBox(const std::string& caption, const std::string& prompt, int maxLength) override
    {
        shown.push_back({"input", prompt, caption, BoxIcon::Information, maxLength});
        open();
        return promptAnswer;
    }
    bool messageBox(const std::string& text, const std::string& caption, BoxIcon icon) override
    {
        shown.push_back({"message", text, caption, icon, 0});
        open();
        return messageClosedWithOk;
    }
    void errorReport(const std::string& message) override
    {
        shown.push_back({"error", message, "Crumblet", BoxIcon::Error, 0});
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

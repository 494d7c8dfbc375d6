#pragma once

#include "dialogs.h"
#include "page_loop.h"
#include "page_texts.h"

namespace crumblet {

// The boxes as the page's dialogs. Each waits in the program's own loop, so every timer keeps
// firing while it is open (the loop is the program's only one, made with the scheduler), and a box opened from inside another's wait is answered first.
class PageBoxes final : public Dialogs {
public:
    PageBoxes(Scheduler& scheduler, const PageTexts& texts) : loop_(scheduler), texts_(texts) {}
    PageLoop& loop() { return loop_; }

    std::string inputBox(const Text& caption, const Text& prompt, int maxLength) override;
    bool messageBox(const Text& text, const Text& caption, BoxIcon icon) override;
    void errorReport(const Text& message) override;

private:
    BoxAnswer run(const char* kind, bool error, const std::string& caption, const std::string& text, int maxLength);

    PageLoop loop_;
    const PageTexts& texts_;
};

} // namespace crumblet

#pragma once

#include "dialogs.h"
#include "scheduler.h"

class QDialog;

namespace crumblet {

// The modal boxes as Qt dialogs; the game's timers go on ticking while one is open.
class QtDialogs final : public Dialogs {
public:
    explicit QtDialogs(Scheduler& scheduler) : scheduler_(scheduler) {}

    std::string inputBox(const std::string& caption, const std::string& prompt, int maxLength) override;
    bool messageBox(const std::string& text, const std::string& caption, BoxIcon icon) override;
    void errorReport(const std::string& message) override;

private:
    // Runs the box modally; the game's timers tick meanwhile, and a click on any of the game's
    // windows brings the box back.
    int run(QDialog& box);

    Scheduler& scheduler_;
};

} // namespace crumblet

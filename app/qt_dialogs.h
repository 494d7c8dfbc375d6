#pragma once

#include "dialogs.h"
#include "scheduler.h"

namespace crumblet {

// The modal boxes as Qt dialogs; the game's timers go on ticking while one is open.
class QtDialogs final : public Dialogs {
public:
    explicit QtDialogs(Scheduler& scheduler) : scheduler_(scheduler) {}

    std::string inputBox(const std::string& caption, const std::string& prompt, int maxLength) override;
    bool messageBox(const std::string& text, const std::string& caption, BoxIcon icon) override;
    void errorReport(const std::string& message) override;

private:
    Scheduler& scheduler_;
};

} // namespace crumblet

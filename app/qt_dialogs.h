#pragma once

#include "dialogs.h"
#include "key_focus_guard.h"
#include "replayer.h"
#include "scheduler.h"

#include <memory>
#include <string>
#include <vector>

class QDialog;

namespace crumblet {

// The modal boxes as Qt dialogs; the game's timers go on ticking while one is open.
class QtDialogs final : public Dialogs {
public:
    // An error report also names the game's recording, when there is one, on the standard error
    // stream: the box's own text stays the failure's message. Each box is guarded by the keys.
    QtDialogs(Scheduler& scheduler, KeyFocusGuard& keys, std::string recording = {})
        : scheduler_(scheduler), keys_(keys), recording_(std::move(recording))
    {
    }

    std::string inputBox(const Text& caption, const Text& prompt, int maxLength) override;
    bool messageBox(const Text& text, const Text& caption, BoxIcon icon) override;
    void errorReport(const Text& message) override;

private:
    // Runs the box modally; the game's timers tick meanwhile, a click on any of the game's windows
    // brings the box back, and a key held from before it opened does not answer it.
    int run(QDialog& box);

    Scheduler& scheduler_;
    KeyFocusGuard& keys_;
    std::string recording_;
};

// A replay's boxes: shown as the game showed them while the recording has them open, answering
// nothing (their buttons are off).
class QtReplayedBoxes final : public Replayer::BoxesShown {
public:
    QtReplayedBoxes();
    ~QtReplayedBoxes() override;
    void open(const std::string& kind, BoxIcon icon, const Text& caption, const Text& text) override;
    void close() override;
    // Brings the open boxes in front, the last opened frontmost.
    void raise();

private:
    std::vector<std::unique_ptr<QDialog>> shown_;
};

} // namespace crumblet

#pragma once

#include "input.h"
#include "status_window_state.h"
#include "window_recall.h"

#include <QWidget>
#include <memory>
#include <vector>

namespace Ui {
class Form3;
}

namespace crumblet {

// The status window: level, time, breads eaten, stamina and item counts; its item pictures use
// their items or open the shop (given the rules to play them by). It has nothing to minimise, and
// comes back with the game's other windows where a window manager minimised it all the same.
class StatusWindow final : public QWidget {
public:
    explicit StatusWindow(StatusWindowState& state);
    StatusWindow(StatusWindowState& state, RunInput run);
    ~StatusWindow() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void bind(StatusWindowState& state);
    void connectClicks(const RunInput& run);

    std::unique_ptr<Ui::Form3> ui_;
    std::vector<Watch> watches_;
    WindowRecall recall_{*this};
};

} // namespace crumblet

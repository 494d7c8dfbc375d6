#pragma once

#include "status_window_state.h"

#include <QWidget>
#include <memory>
#include <vector>

namespace Ui {
class Form3;
}

namespace crumblet {

// The status window: level, time, breads eaten, stamina and item counts.
class StatusWindow final : public QWidget {
public:
    explicit StatusWindow(StatusWindowState& state);
    ~StatusWindow() override;

private:
    void bind(StatusWindowState& state);

    std::unique_ptr<Ui::Form3> ui_;
    std::vector<Watch> watches_;
};

} // namespace crumblet

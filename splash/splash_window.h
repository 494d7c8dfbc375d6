#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class Form4;
}

namespace crumblet {

// The title shown while the start level is asked.
class SplashWindow final : public QWidget {
public:
    SplashWindow();
    ~SplashWindow() override;

    void showDemonstrationLine();

private:
    std::unique_ptr<Ui::Form4> ui_;
};

} // namespace crumblet

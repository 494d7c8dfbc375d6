#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class Form4;
}

namespace crumblet {

// The title shown while the start level is asked. Showing it places it, the main window and the
// status window on the screen.
class SplashWindow final : public QWidget {
public:
    SplashWindow(QWidget& mainWindow, QWidget& statusWindow);
    ~SplashWindow() override;

    void showDemonstrationLine();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();

    QWidget& mainWindow_;
    QWidget& statusWindow_;
    std::unique_ptr<Ui::Form4> ui_;
};

} // namespace crumblet

#pragma once

#include "game.h"
#include "player_input.h"

#include <QWidget>
#include <memory>
#include <vector>

namespace Ui {
class Form1;
}

namespace crumblet {

// The main window on screen: shows the composed frame and the pad.
class MainWindow final : public QWidget, public MainWindowPort {
public:
    explicit MainWindow(Game& game);
    ~MainWindow() override;

    int outerWidth() const override;
    Point outerPosition() const override;
    void present(const Surface& backBuffer) override;
    void bringToFront() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void bind();
    bool takesKeys() const;

    Game& game_;
    std::unique_ptr<Ui::Form1> ui_;
    std::vector<Watch> watches_;
    std::unique_ptr<PadInput> pad_;
    WheelNotches wheel_;
    KeypadKeys keys_;
};

} // namespace crumblet

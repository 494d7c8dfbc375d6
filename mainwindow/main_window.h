#pragma once

#include "game_state.h"
#include "input.h"
#include "player_input.h"
#include "ports.h"

#include <QWidget>
#include <memory>
#include <vector>

namespace Ui {
class Form1;
}

namespace crumblet {

// The main window on screen: shows the composed frame and the pad, and hands the player's controls
// to the player and its size changes to the frame.
class MainWindow final : public QWidget, public MainWindowPort {
public:
    MainWindow(GameState& state, RunInput run);
    ~MainWindow() override;

    int outerWidth() const override;
    Point outerPosition() const override;
    void present(const Surface& backBuffer, const std::vector<Rect>& changed) override;
    void bringToFront() override;

    // Where the controllers, played as the keypad, go to play.
    ControllerSink& controllerInput() { return *input_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void bind(GameState& state);

    RunInput run_;
    std::unique_ptr<Ui::Form1> ui_;
    std::vector<Watch> watches_;
    std::unique_ptr<PlayerInput> input_;
    const Surface* presented_ = nullptr;
};

} // namespace crumblet

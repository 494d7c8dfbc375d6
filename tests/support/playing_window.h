#pragma once

#include "controller_mapping.h"
#include "game_fixture.h"
#include "main_window.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <utility>
#include <vector>

namespace crumblet::test {

// The main window over a started game of level 1, shown and active, noting every input that it
// hands the rules; controllers mapped into it as the program maps them.
struct PlayingWindow {
    GameFixture fx;
    std::vector<Input> received;
    MainWindow window{fx.game.state, [this](const Input& in) {
                          received.push_back(in);
                          fx.game.input(in);
                      }};
    ControllerMapping pads{window.controllerInput()};
    GameState& state = fx.state;

    PlayingWindow()
    {
        fx.create();
        fx.start("1");
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        received.clear(); // the window's first size
    }
    // The stun's dark pad.
    void disablePad()
    {
        for (auto& enabled : state.SpeedButtonEnabled)
            enabled.set(false);
    }
    // What reached the rules since the last call.
    std::vector<Input> taken() { return std::exchange(received, {}); }
};

// Another program's window, made the active one.
inline void activateAnother(QWidget& other)
{
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
}

// Opens a modal box, does what a player does while it is open, and closes it. False when the box
// did not open.
inline bool whileABoxIsOpen(const std::function<void()>& inside)
{
    bool done = false;
    QTimer::singleShot(0, [&] {
        inside();
        done = true;
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    QMessageBox box(QMessageBox::Information, QStringLiteral("box"), QStringLiteral("box"), QMessageBox::Ok);
    box.exec();
    return done;
}

} // namespace crumblet::test

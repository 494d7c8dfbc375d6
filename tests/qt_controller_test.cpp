// Controllers through the main window's input: they reach the rules as the keypad does, share its
// held codes with the keys, let go when unplugged or when the game's window stops being the active
// one, and play only while one of the game's windows is active and no box is open.
#include "playing_window.h"

#include <QKeyEvent>
#include <QtTest>

using namespace crumblet;

namespace {

using Inputs = std::vector<Input>;

Input down(int code)
{
    return {Handler::FormKeyDown, code};
}

Input up(int code)
{
    return {Handler::FormKeyUp, code};
}

void pressRight(QWidget& window, QEvent::Type type)
{
    QKeyEvent event(type, Qt::Key_Right, Qt::NoModifier, 114, 0, 0);
    QApplication::sendEvent(&window, &event);
}

} // namespace

class ControllerTest : public QObject {
    Q_OBJECT

private slots:
    void aControllerPlaysAsTheKeypad()
    {
        test::PlayingWindow p;
        ControllerMapping& pads = p.window.controllers();
        pads.button(0, PadButton::DpadLeft, true);
        QVERIFY(p.fx.game.timers.lrctl.enabled());
        QCOMPARE(p.state.walkStep, -10);
        pads.button(0, PadButton::DpadLeft, false);
        QVERIFY(!p.fx.game.timers.lrctl.enabled());
        pads.button(0, PadButton::East, true);
        QCOMPARE(p.state.mouthOpen, 1);
        pads.button(0, PadButton::East, false);
        pads.axis(0, PadAxis::LeftX, 0.7);
        QCOMPARE(p.state.walkStep, 10);
        pads.axis(0, PadAxis::LeftX, 0.1);
        QCOMPARE(p.taken(), (Inputs{down(key::Numpad4), up(key::Numpad4), down(key::Numpad5), up(key::Numpad5),
                                    down(key::Numpad6), up(key::Numpad6)}));
    }

    // Unplugged with the d-pad held: the face stops at once.
    void anUnpluggedControllerLetsGo()
    {
        test::PlayingWindow p;
        p.window.controllers().button(3, PadButton::DpadRight, true);
        QVERIFY(p.fx.game.timers.lrctl.enabled());
        p.window.controllers().unplugged(3);
        QVERIFY(!p.fx.game.timers.lrctl.enabled());
        QCOMPARE(p.taken(), (Inputs{down(key::Numpad6), up(key::Numpad6)}));
    }

    // One code held on two controllers and a key goes up with the last one let go.
    void aCodeHeldOnTwoControllersAndAKeyGoesUpWithTheLast()
    {
        test::PlayingWindow p;
        ControllerMapping& pads = p.window.controllers();
        pads.button(0, PadButton::DpadRight, true);
        pads.axis(1, PadAxis::LeftX, 0.9);
        pressRight(p.window, QEvent::KeyPress);
        QCOMPARE(p.taken(), Inputs{down(key::Numpad6)});
        pads.unplugged(0);
        pressRight(p.window, QEvent::KeyRelease);
        QCOMPARE(p.taken(), Inputs{});
        QVERIFY(p.fx.game.timers.lrctl.enabled());
        pads.axis(1, PadAxis::LeftX, 0.0);
        QCOMPARE(p.taken(), Inputs{up(key::Numpad6)});
    }

    // A controller held when the main window stops being the active one is let go; while another
    // window of the game is active a controller plays, and with none active it does not.
    void controllersPlayOnlyWhileAWindowOfTheGameIsActive()
    {
        test::PlayingWindow p;
        ControllerMapping& pads = p.window.controllers();
        pads.button(0, PadButton::South, true);
        QWidget shop; // a window of the game's own
        test::activateAnother(shop);
        QCOMPARE(p.taken(), (Inputs{down(key::Numpad8), up(key::Numpad8)}));
        pads.button(0, PadButton::South, false);
        pads.button(0, PadButton::DpadLeft, true);
        QCOMPARE(p.taken(), Inputs{down(key::Numpad4)});
        pads.button(0, PadButton::DpadLeft, false);
        p.taken();

        QApplication::setActiveWindow(nullptr); // another program's window
        QTRY_VERIFY(!QApplication::activeWindow());
        pads.button(0, PadButton::DpadLeft, true);
        pads.axis(0, PadAxis::LeftX, -1.0);
        pads.button(0, PadButton::DpadLeft, false);
        QCOMPARE(p.taken(), Inputs{});
        QVERIFY(!p.fx.game.timers.lrctl.enabled());
    }

    // Nothing reaches the rules while a box is open: a press is not taken, and a release made
    // inside the box is lost, as a key's.
    void nothingReachesTheRulesWhileABoxIsOpen()
    {
        test::PlayingWindow p;
        ControllerMapping& pads = p.window.controllers();
        pads.button(0, PadButton::West, true);
        p.taken();
        QVERIFY(test::whileABoxIsOpen([&] {
            pads.button(0, PadButton::West, false);
            pads.button(0, PadButton::DpadRight, true);
        }));
        QCOMPARE(p.taken(), Inputs{});
        QCOMPARE(p.state.mouthOpen, 1);
        QVERIFY(!p.fx.game.timers.lrctl.enabled());
    }

    // The stun's dark pad: the rules take nothing from a controller, as from a key.
    void theStunIgnoresControllers()
    {
        test::PlayingWindow p;
        p.disablePad();
        ControllerMapping& pads = p.window.controllers();
        pads.button(0, PadButton::DpadLeft, true);
        pads.button(0, PadButton::West, true);
        QVERIFY(!p.fx.game.timers.lrctl.enabled());
        QCOMPARE(p.state.mouthOpen, 0);
    }
};

QTEST_MAIN(ControllerTest)
#include "qt_controller_test.moc"

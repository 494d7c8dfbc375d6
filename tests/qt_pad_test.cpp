// The main window's input: the pad with any mouse button, the keypad with auto-repeat, the wheel.
#include "game_fixture.h"
#include "main_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

using namespace crumblet;

namespace {

QToolButton* pad(QWidget& window, const char* name)
{
    return window.findChild<QToolButton*>(QString::fromLatin1(name));
}

void sendKey(QWidget& window, QEvent::Type type, int qtKey, Qt::KeyboardModifiers modifiers, bool autoRepeat = false)
{
    QKeyEvent event(type, qtKey, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(&window, &event);
}

void keypad(QWidget& window, QEvent::Type type, int qtKey, bool autoRepeat = false)
{
    sendKey(window, type, qtKey, Qt::KeypadModifier, autoRepeat);
}

// A held key on X11: the first press, then press-release pairs flagged as auto-repeat.
void holdKeypad(QWidget& window, int qtKey, int repeats)
{
    keypad(window, QEvent::KeyPress, qtKey);
    for (int r = 0; r < repeats; ++r) {
        keypad(window, QEvent::KeyRelease, qtKey, true);
        keypad(window, QEvent::KeyPress, qtKey, true);
    }
}

void wheel(QWidget& window, int delta)
{
    const QPointF at(100, 100);
    QWheelEvent event(at, window.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&window, &event);
}

struct Playing {
    test::GameFixture fx;
    MainWindow window{fx.game};
    GameState& state = fx.state;
    Playing()
    {
        fx.create();
        fx.start("1");
    }
    void disablePad()
    {
        for (auto& enabled : state.SpeedButtonEnabled)
            enabled.set(false);
    }
};

} // namespace

class PadTest : public QObject {
    Q_OBJECT

private slots:
    void anyMouseButtonPressesAndReleasesThePad_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
    }

    void anyMouseButtonPressesAndReleasesThePad()
    {
        QFETCH(int, button);
        const auto mouse = static_cast<Qt::MouseButton>(button);
        Playing p;
        QTest::mousePress(pad(p.window, "SpeedButton1"), mouse);
        QCOMPARE(p.state.walkStep, -10);
        QVERIFY(p.fx.game.timers.lrctl.enabled());
        QVERIFY(pad(p.window, "SpeedButton1")->isDown());
        QTest::mouseRelease(pad(p.window, "SpeedButton1"), mouse);
        QVERIFY(!p.fx.game.timers.lrctl.enabled());
        QVERIFY(!pad(p.window, "SpeedButton1")->isDown());

        QTest::mousePress(pad(p.window, "SpeedButton5"), mouse);
        QCOMPARE(p.state.mouthOpen, 1);
        QTest::mouseRelease(pad(p.window, "SpeedButton5"), mouse);
        QCOMPARE(p.state.mouthOpen, 0);

        QTest::mousePress(pad(p.window, "SpeedButton3"), mouse);
        QCOMPARE(p.state.walkStep, 10);
        QTest::mouseRelease(pad(p.window, "SpeedButton3"), mouse);

        // The down button acts on a click of the primary button only.
        p.state.jumpSpeed = 20;
        QTest::mouseClick(pad(p.window, "SpeedButton4"), mouse);
        QCOMPARE(p.state.jumpSpeed, mouse == Qt::LeftButton ? 0 : 20);
    }

    // A stone eaten mid-charge disables the pad: the jump comes at the real mouse-up, once.
    void aHeldButtonDisabledStillReleasesOnceAtTheMouseUp()
    {
        Playing p;
        QToolButton* jump = pad(p.window, "SpeedButton2");
        QTest::mousePress(jump, Qt::LeftButton);
        p.state.jumpCharge = 26;
        p.disablePad();
        QVERIFY(!jump->isEnabled());
        QCOMPARE(p.state.c.top, 324); // disabling let nothing go
        QCOMPARE(p.state.jumpSpeed, -1);

        QTest::mouseRelease(jump, Qt::LeftButton);
        QCOMPARE(p.state.jumpSpeed, 56);
        QCOMPARE(p.state.c.top, 323);

        // Back on the fence with a charge: a second release, or a new press, does nothing now.
        p.state.c.top = 324;
        p.state.jumpCharge = 26;
        QTest::mouseRelease(jump, Qt::LeftButton);
        QTest::mousePress(jump, Qt::LeftButton);
        QTest::mouseRelease(jump, Qt::LeftButton);
        QCOMPARE(p.state.c.top, 324);
        QCOMPARE(p.state.jumpCharge, 26);
        QTest::mousePress(pad(p.window, "SpeedButton5"), Qt::LeftButton);
        QCOMPARE(p.state.mouthOpen, 0);
    }

    void keypadKeysWithAutoRepeatAreHeldKeys()
    {
        Playing p;
        GameState& s = p.state;
        Timers& timers = p.fx.game.timers;

        holdKeypad(p.window, Qt::Key_4, 5);
        QVERIFY2(timers.lrctl.enabled(), "an auto-repeat release stopped the walk");
        QCOMPARE(s.walkStep, -10);
        keypad(p.window, QEvent::KeyRelease, Qt::Key_4);
        QVERIFY(!timers.lrctl.enabled());

        // Keypad 8 held: it charges, and only the real release jumps.
        s.jumpCharge = 26;
        holdKeypad(p.window, Qt::Key_8, 5);
        QCOMPARE(s.c.top, 324);
        QCOMPARE(s.jumpSpeed, -1);
        keypad(p.window, QEvent::KeyRelease, Qt::Key_8);
        QCOMPARE(s.jumpSpeed, 56);

        // Keypad 2 acts on its press and its real release, not on the repeats' releases.
        s.jumpSpeed = 30;
        keypad(p.window, QEvent::KeyPress, Qt::Key_2);
        QCOMPARE(s.jumpSpeed, 0);
        s.jumpSpeed = 30;
        keypad(p.window, QEvent::KeyRelease, Qt::Key_2, true);
        QCOMPARE(s.jumpSpeed, 30);
        keypad(p.window, QEvent::KeyRelease, Qt::Key_2);
        QCOMPARE(s.jumpSpeed, 0);

        holdKeypad(p.window, Qt::Key_5, 3);
        QCOMPARE(s.mouthOpen, 1);
        keypad(p.window, QEvent::KeyRelease, Qt::Key_5);
        QCOMPARE(s.mouthOpen, 0);
    }

    void otherKeysDoNothing()
    {
        Playing p;
        const int left = p.state.c.left;
        sendKey(p.window, QEvent::KeyPress, Qt::Key_4, Qt::NoModifier);         // the top-row digit
        sendKey(p.window, QEvent::KeyPress, Qt::Key_Left, Qt::KeypadModifier);  // the keypad with NumLock off
        sendKey(p.window, QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);      // the arrow key
        sendKey(p.window, QEvent::KeyPress, Qt::Key_5, Qt::NoModifier);
        QVERIFY(!p.fx.game.timers.lrctl.enabled());
        QCOMPARE(p.state.mouthOpen, 0);
        QCOMPARE(p.state.c.left, left);
    }

    void wheelNotchesMoveThePlayer()
    {
        Playing p;
        const int left = p.state.c.left;
        wheel(p.window, 120);
        QCOMPARE(p.state.c.left, left + 10);
        wheel(p.window, -240);
        QCOMPARE(p.state.c.left, left - 10);
        // A fine-grained wheel adds up to whole notches.
        wheel(p.window, 60);
        QCOMPARE(p.state.c.left, left - 10);
        wheel(p.window, 60);
        QCOMPARE(p.state.c.left, left);
    }

    void theWindowKeepsTheKeyboardFocusAfterAPadClick()
    {
        Playing p;
        p.window.show();
        QApplication::setActiveWindow(&p.window);
        QVERIFY(QTest::qWaitForWindowActive(&p.window));
        QTest::mouseClick(pad(p.window, "SpeedButton3"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&p.window));
    }
};

QTEST_MAIN(PadTest)
#include "qt_pad_test.moc"

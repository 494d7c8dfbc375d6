// The main window's input: the pad with any mouse button, the keypad with auto-repeat, the wheel,
// and none of them while a box is open.
#include "game_fixture.h"
#include "main_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

using namespace crumblet;

namespace {

QToolButton* pad(QWidget& window, const char* name)
{
    return window.findChild<QToolButton*>(QString::fromLatin1(name));
}

constexpr quint32 kScanKeypad4 = 83, kScanKeypad6 = 85, kScanKeypad8 = 80, kScanKeypad2 = 88, kScanKeypad5 = 84;

quint32 scanCodeOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_2: return kScanKeypad2;
    case Qt::Key_4: return kScanKeypad4;
    case Qt::Key_5: return kScanKeypad5;
    case Qt::Key_6: return kScanKeypad6;
    case Qt::Key_8: return kScanKeypad8;
    default: return 0;
    }
}

void sendKey(QWidget& window, QEvent::Type type, int qtKey, Qt::KeyboardModifiers modifiers, bool autoRepeat = false,
             quint32 scanCode = 0)
{
    QKeyEvent event(type, qtKey, modifiers, scanCode, 0, 0, QString(), autoRepeat);
    QApplication::sendEvent(&window, &event);
}

// A keypad digit with NumLock on, as the X server sends it.
void keypad(QWidget& window, QEvent::Type type, int qtKey, bool autoRepeat = false)
{
    sendKey(window, type, qtKey, Qt::KeypadModifier, autoRepeat, scanCodeOf(qtKey));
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
    MainWindow window{fx.game.state, fx.game.runInput()};
    GameState& state = fx.state;
    Playing()
    {
        fx.create();
        fx.start("1");
        // Keys reach the game only while its window is the active one.
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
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

    // With detectable auto-repeat a held key is a press, repeated presses and one release; every
    // event reaches the rules at once, in the same turn of the event loop.
    void keysReachTheRulesTheMomentTheyArrive()
    {
        Playing p;
        GameState& s = p.state;
        Timers& timers = p.fx.game.timers;

        keypad(p.window, QEvent::KeyPress, Qt::Key_4);
        QCOMPARE(s.walkStep, -10);
        QVERIFY(timers.lrctl.enabled());
        s.c.picture = &p.fx.pictures.p1;
        keypad(p.window, QEvent::KeyPress, Qt::Key_4); // a repeat: one more key-down
        QCOMPARE(s.c.picture, &p.fx.pictures.p3);
        QVERIFY(timers.lrctl.enabled());
        keypad(p.window, QEvent::KeyRelease, Qt::Key_4);
        QVERIFY2(!timers.lrctl.enabled(), "the release did not reach the rules at once");

        // Keypad 8 held: it charges, and only its release jumps.
        s.jumpCharge = 26;
        for (int r = 0; r < 5; ++r)
            keypad(p.window, QEvent::KeyPress, Qt::Key_8);
        QCOMPARE(s.jumpSpeed, -1);
        keypad(p.window, QEvent::KeyRelease, Qt::Key_8);
        QCOMPARE(s.jumpSpeed, 56);

        // Keypad 2 acts on its press and on its release.
        s.jumpSpeed = 30;
        keypad(p.window, QEvent::KeyPress, Qt::Key_2);
        QCOMPARE(s.jumpSpeed, 0);
        s.jumpSpeed = 30;
        keypad(p.window, QEvent::KeyRelease, Qt::Key_2);
        QCOMPARE(s.jumpSpeed, 0);

        // Keys held together: the release of one does not end the other.
        keypad(p.window, QEvent::KeyPress, Qt::Key_6);
        keypad(p.window, QEvent::KeyPress, Qt::Key_5);
        keypad(p.window, QEvent::KeyRelease, Qt::Key_6);
        QVERIFY(!timers.lrctl.enabled());
        QCOMPARE(s.mouthOpen, 1);
        keypad(p.window, QEvent::KeyRelease, Qt::Key_5);
        QCOMPARE(s.mouthOpen, 0);
    }

    // Where the server still repeats a held key as release-press pairs, the releases that Qt flags
    // as auto-repeat are dropped and the presses count as repeated key-downs.
    void aFlaggedRepeatPairIsOneMoreKeyDown()
    {
        Playing p;
        keypad(p.window, QEvent::KeyPress, Qt::Key_4);
        p.state.c.picture = &p.fx.pictures.p1;
        keypad(p.window, QEvent::KeyRelease, Qt::Key_4, true);
        QVERIFY2(p.fx.game.timers.lrctl.enabled(), "an auto-repeat release stopped the walk");
        keypad(p.window, QEvent::KeyPress, Qt::Key_4, true);
        QCOMPARE(p.state.c.picture, &p.fx.pictures.p3);
        keypad(p.window, QEvent::KeyRelease, Qt::Key_4);
        QVERIFY(!p.fx.game.timers.lrctl.enabled());
    }

    // The key that went down comes up: a keypad 6 let go after NumLock went off arrives as the
    // keypad's right arrow, and still ends the walk.
    void aReleaseBelongsToTheKeyThatWentDown()
    {
        Playing p;
        keypad(p.window, QEvent::KeyPress, Qt::Key_6);
        QVERIFY(p.fx.game.timers.lrctl.enabled());
        sendKey(p.window, QEvent::KeyRelease, Qt::Key_Right, Qt::KeypadModifier, false, kScanKeypad6);
        QVERIFY(!p.fx.game.timers.lrctl.enabled());
        // Pressed with NumLock off, the same key is an arrow and does nothing either way.
        sendKey(p.window, QEvent::KeyPress, Qt::Key_Right, Qt::KeypadModifier, false, kScanKeypad6);
        QVERIFY(!p.fx.game.timers.lrctl.enabled());
    }

    // Keys act only while the main window is the active window.
    void anInactiveWindowTakesNoKeys()
    {
        Playing p;
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        keypad(p.window, QEvent::KeyPress, Qt::Key_4);
        QVERIFY(!p.fx.game.timers.lrctl.enabled());
        p.fx.game.player.FormKeyDown(key::Numpad5); // the mouth opened, and the key let go elsewhere
        keypad(p.window, QEvent::KeyRelease, Qt::Key_5);
        QCOMPARE(p.state.mouthOpen, 1);
    }

    // While a modal box of the game is open no key, pad press or wheel notch reaches the rules, and
    // a pad button held into the box is let go without its handler.
    void nothingReachesTheRulesWhileABoxIsOpen()
    {
        Playing p;
        QToolButton* jump = pad(p.window, "SpeedButton2");
        QTest::mousePress(jump, Qt::LeftButton);
        keypad(p.window, QEvent::KeyPress, Qt::Key_5);
        QCOMPARE(p.state.mouthOpen, 1);
        const int left = p.state.c.left;
        bool tried = false;
        QTimer::singleShot(0, [&] {
            keypad(p.window, QEvent::KeyRelease, Qt::Key_5);
            keypad(p.window, QEvent::KeyPress, Qt::Key_4);
            wheel(p.window, 120);
            QTest::mouseRelease(jump, Qt::LeftButton);
            QTest::mousePress(pad(p.window, "SpeedButton3"), Qt::LeftButton);
            QTest::mouseRelease(pad(p.window, "SpeedButton3"), Qt::LeftButton);
            tried = true;
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        QMessageBox box(QMessageBox::Information, QStringLiteral("box"), QStringLiteral("box"), QMessageBox::Ok);
        box.exec();
        QVERIFY(tried);
        QCOMPARE(p.state.mouthOpen, 1);
        QCOMPARE(p.state.c.left, left);
        QCOMPARE(p.state.walkStep, 0);
        QVERIFY(!p.fx.game.timers.lrctl.enabled());
        QVERIFY(p.fx.game.timers.Timer3.enabled()); // the charge goes on: its release was lost
        QVERIFY(!jump->isDown());
        // After the box the pad takes presses again.
        QTest::mousePress(pad(p.window, "SpeedButton3"), Qt::LeftButton);
        QCOMPARE(p.state.walkStep, 10);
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

// The main window's input: the pad with any mouse button, the keys with auto-repeat, the wheel, none
// of them while a box is open, and the keys let go when the window stops being the active one.
#include "playing_window.h"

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

using Playing = test::PlayingWindow;

Input down(int code)
{
    return {Handler::FormKeyDown, code};
}

Input up(int code)
{
    return {Handler::FormKeyUp, code};
}

using Inputs = std::vector<Input>;

// X11's scan codes of the keys bound beside the keypad.
constexpr quint32 kScanLeft = 113, kScanRight = 114, kScanUp = 111, kScanDown = 116, kScanSpace = 65;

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
    // keypad's right arrow, and still ends the walk; pressed with NumLock off and let go after it
    // went on, the same.
    void aReleaseBelongsToTheKeyThatWentDown()
    {
        Playing p;
        keypad(p.window, QEvent::KeyPress, Qt::Key_6);
        QVERIFY(p.fx.game.timers.lrctl.enabled());
        sendKey(p.window, QEvent::KeyRelease, Qt::Key_Right, Qt::KeypadModifier, false, kScanKeypad6);
        QVERIFY(!p.fx.game.timers.lrctl.enabled());

        sendKey(p.window, QEvent::KeyPress, Qt::Key_Left, Qt::KeypadModifier, false, kScanKeypad4);
        QVERIFY(p.fx.game.timers.lrctl.enabled());
        QCOMPARE(p.state.walkStep, -10);
        keypad(p.window, QEvent::KeyRelease, Qt::Key_4);
        QVERIFY(!p.fx.game.timers.lrctl.enabled());
        QCOMPARE(p.taken(), (Inputs{down(key::Numpad6), up(key::Numpad6), down(key::Numpad4), up(key::Numpad4)}));
    }

    // Every bound key, with NumLock on and off, down and up, against the code the rules receive; a
    // key the game does not bind sends nothing.
    void eachKeyPlaysAsItsKeypadCode_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<bool>("fromKeypad");
        QTest::addColumn<quint32>("scanCode");
        QTest::addColumn<int>("code");
        const int none = 0;
        QTest::newRow("keypad 4, NumLock on") << int(Qt::Key_4) << true << kScanKeypad4 << key::Numpad4;
        QTest::newRow("keypad 6, NumLock on") << int(Qt::Key_6) << true << kScanKeypad6 << key::Numpad6;
        QTest::newRow("keypad 8, NumLock on") << int(Qt::Key_8) << true << kScanKeypad8 << key::Numpad8;
        QTest::newRow("keypad 2, NumLock on") << int(Qt::Key_2) << true << kScanKeypad2 << key::Numpad2;
        QTest::newRow("keypad 5, NumLock on") << int(Qt::Key_5) << true << kScanKeypad5 << key::Numpad5;
        QTest::newRow("keypad 4, NumLock off") << int(Qt::Key_Left) << true << kScanKeypad4 << key::Numpad4;
        QTest::newRow("keypad 6, NumLock off") << int(Qt::Key_Right) << true << kScanKeypad6 << key::Numpad6;
        QTest::newRow("keypad 8, NumLock off") << int(Qt::Key_Up) << true << kScanKeypad8 << key::Numpad8;
        QTest::newRow("keypad 2, NumLock off") << int(Qt::Key_Down) << true << kScanKeypad2 << key::Numpad2;
        QTest::newRow("keypad 5 (Begin), NumLock off") << int(Qt::Key_Clear) << true << kScanKeypad5 << key::Numpad5;
        QTest::newRow("Left") << int(Qt::Key_Left) << false << kScanLeft << key::Numpad4;
        QTest::newRow("Right") << int(Qt::Key_Right) << false << kScanRight << key::Numpad6;
        QTest::newRow("Up") << int(Qt::Key_Up) << false << kScanUp << key::Numpad8;
        QTest::newRow("Down") << int(Qt::Key_Down) << false << kScanDown << key::Numpad2;
        QTest::newRow("Space") << int(Qt::Key_Space) << false << kScanSpace << key::Numpad5;
        QTest::newRow("top-row 4") << int(Qt::Key_4) << false << quint32(13) << none;
        QTest::newRow("top-row 5") << int(Qt::Key_5) << false << quint32(14) << none;
        QTest::newRow("keypad 7, NumLock on") << int(Qt::Key_7) << true << quint32(79) << none;
        QTest::newRow("keypad Home, NumLock off") << int(Qt::Key_Home) << true << quint32(79) << none;
        QTest::newRow("Clear off the keypad") << int(Qt::Key_Clear) << false << quint32(0) << none;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << false << quint32(23) << none;
        QTest::newRow("Return") << int(Qt::Key_Return) << false << quint32(36) << none;
        QTest::newRow("A") << int(Qt::Key_A) << false << quint32(38) << none;
    }

    void eachKeyPlaysAsItsKeypadCode()
    {
        QFETCH(int, qtKey);
        QFETCH(bool, fromKeypad);
        QFETCH(quint32, scanCode);
        QFETCH(int, code);
        Playing p;
        const Qt::KeyboardModifiers modifiers = fromKeypad ? Qt::KeypadModifier : Qt::NoModifier;
        sendKey(p.window, QEvent::KeyPress, qtKey, modifiers, false, scanCode);
        QCOMPARE(p.taken(), code ? Inputs{down(code)} : Inputs{});
        sendKey(p.window, QEvent::KeyPress, qtKey, modifiers, false, scanCode); // a repeat
        QCOMPARE(p.taken(), code ? Inputs{down(code)} : Inputs{});
        sendKey(p.window, QEvent::KeyRelease, qtKey, modifiers, false, scanCode);
        QCOMPARE(p.taken(), code ? Inputs{up(code)} : Inputs{});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&p.window)); // no key moved the focus
    }

    // Two keys of one code reach the rules as one key: down with the first, up with the last, in
    // either order of letting go.
    void twoKeysOfOneCodeAreOneKey_data()
    {
        QTest::addColumn<bool>("firstLetGoFirst");
        QTest::newRow("let go in the order pressed") << true;
        QTest::newRow("let go in the other order") << false;
    }

    void twoKeysOfOneCodeAreOneKey()
    {
        QFETCH(bool, firstLetGoFirst);
        Playing p;
        keypad(p.window, QEvent::KeyPress, Qt::Key_4);
        sendKey(p.window, QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, false, kScanLeft);
        QCOMPARE(p.taken(), Inputs{down(key::Numpad4)});
        if (firstLetGoFirst)
            keypad(p.window, QEvent::KeyRelease, Qt::Key_4);
        else
            sendKey(p.window, QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, false, kScanLeft);
        QCOMPARE(p.taken(), Inputs{});
        QVERIFY2(p.fx.game.timers.lrctl.enabled(), "the walk stopped while a key of its code was still held");
        if (firstLetGoFirst)
            sendKey(p.window, QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, false, kScanLeft);
        else
            keypad(p.window, QEvent::KeyRelease, Qt::Key_4);
        QCOMPARE(p.taken(), Inputs{up(key::Numpad4)});
        QVERIFY(!p.fx.game.timers.lrctl.enabled());
    }

    // Another window made the active one: every key the game holds comes up at once, in the order
    // the keys went down, and the face stays stopped when the game is active again.
    void keysHeldAreLetGoWhenTheWindowStopsBeingActive()
    {
        Playing p;
        sendKey(p.window, QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, false, kScanUp);
        keypad(p.window, QEvent::KeyPress, Qt::Key_4);
        sendKey(p.window, QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, false, kScanLeft);
        sendKey(p.window, QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, false, kScanSpace);
        QCOMPARE(p.state.mouthOpen, 1);
        p.taken();
        QWidget other;
        test::activateAnother(other);
        QCOMPARE(p.taken(), (Inputs{up(key::Numpad8), up(key::Numpad4), up(key::Numpad5)}));
        QVERIFY(!p.fx.game.timers.lrctl.enabled());
        QCOMPARE(p.state.mouthOpen, 0);
        // Let go in the other program, then the game active again: nothing more reaches the rules.
        keypad(p.window, QEvent::KeyRelease, Qt::Key_4);
        QApplication::setActiveWindow(&p.window);
        QVERIFY(QTest::qWaitForWindowActive(&p.window));
        QCOMPARE(p.taken(), Inputs{});
        QVERIFY(!p.fx.game.timers.lrctl.enabled());
    }

    // A box of the game takes the focus: nothing is let go then, a release inside the box is lost,
    // and a key held into the box is not let go later when another window becomes active.
    void aBoxTakesTheReleasesOfTheKeysHeldIntoIt()
    {
        Playing p;
        keypad(p.window, QEvent::KeyPress, Qt::Key_6);
        p.taken();
        QVERIFY(test::whileABoxIsOpen([&] { keypad(p.window, QEvent::KeyRelease, Qt::Key_6); }));
        QApplication::setActiveWindow(&p.window);
        QVERIFY(QTest::qWaitForWindowActive(&p.window));
        QWidget other;
        test::activateAnother(other);
        QCOMPARE(p.taken(), Inputs{});
        QVERIFY(p.fx.game.timers.lrctl.enabled()); // as the rules have it: the release was lost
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
        QVERIFY(test::whileABoxIsOpen([&] {
            keypad(p.window, QEvent::KeyRelease, Qt::Key_5);
            keypad(p.window, QEvent::KeyPress, Qt::Key_4);
            wheel(p.window, 120);
            QTest::mouseRelease(jump, Qt::LeftButton);
            QTest::mousePress(pad(p.window, "SpeedButton3"), Qt::LeftButton);
            QTest::mouseRelease(pad(p.window, "SpeedButton3"), Qt::LeftButton);
        }));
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

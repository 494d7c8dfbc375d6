// The main window's input: the pad with any mouse button, the keypad with auto-repeat, the wheel.
#include "game_fixture.h"
#include "main_window.h"
#include "player_input.h"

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

quint64 serverTime = 1000; // the X server's time of the key events, in ms

void sendKey(QWidget& window, QEvent::Type type, int qtKey, Qt::KeyboardModifiers modifiers, bool autoRepeat = false,
             quint64 timestamp = ++serverTime)
{
    QKeyEvent event(type, qtKey, modifiers, QString(), autoRepeat);
    event.setTimestamp(timestamp);
    QApplication::sendEvent(&window, &event);
}

void keypad(QWidget& window, QEvent::Type type, int qtKey, bool autoRepeat = false, quint64 timestamp = ++serverTime)
{
    sendKey(window, type, qtKey, Qt::KeypadModifier, autoRepeat, timestamp);
}

// A held key on X11: the first press, then release-press pairs that share a timestamp, of which Qt
// flags only some as auto-repeat.
void holdKeypad(QWidget& window, int qtKey, int repeats)
{
    keypad(window, QEvent::KeyPress, qtKey);
    for (int r = 0; r < repeats; ++r) {
        serverTime += 40;
        const bool flagged = r % 3 == 1;
        keypad(window, QEvent::KeyRelease, qtKey, flagged, serverTime);
        keypad(window, QEvent::KeyPress, qtKey, flagged, serverTime);
    }
}

// A real release reaches the game once the moment for a repeat's press has passed.
void releaseKeypad(QWidget& window, int qtKey)
{
    serverTime += 300;
    keypad(window, QEvent::KeyRelease, qtKey, false, serverTime);
    QTest::qWait(KeypadKeys::kPairWaitMs + 20);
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
        QTest::qWait(KeypadKeys::kPairWaitMs + 20);
        QVERIFY2(timers.lrctl.enabled(), "an auto-repeat release stopped the walk");
        QCOMPARE(s.walkStep, -10);
        releaseKeypad(p.window, Qt::Key_4);
        QVERIFY(!timers.lrctl.enabled());

        // Keypad 8 held: it charges, and only the real release jumps.
        s.jumpCharge = 26;
        holdKeypad(p.window, Qt::Key_8, 5);
        QTest::qWait(KeypadKeys::kPairWaitMs + 20);
        QCOMPARE(s.c.top, 324);
        QCOMPARE(s.jumpSpeed, -1);
        releaseKeypad(p.window, Qt::Key_8);
        QCOMPARE(s.jumpSpeed, 56);

        // Keypad 2 acts on its press and its real release, not on the repeats' releases.
        s.jumpSpeed = 30;
        keypad(p.window, QEvent::KeyPress, Qt::Key_2);
        QCOMPARE(s.jumpSpeed, 0);
        s.jumpSpeed = 30;
        serverTime += 40;
        keypad(p.window, QEvent::KeyRelease, Qt::Key_2, false, serverTime);
        keypad(p.window, QEvent::KeyPress, Qt::Key_2, false, serverTime);
        QCOMPARE(s.jumpSpeed, 0); // the repeat's press acts as a key-down
        s.jumpSpeed = 30;
        QTest::qWait(KeypadKeys::kPairWaitMs + 20);
        QCOMPARE(s.jumpSpeed, 30); // its release did not
        releaseKeypad(p.window, Qt::Key_2);
        QCOMPARE(s.jumpSpeed, 0);

        holdKeypad(p.window, Qt::Key_5, 3);
        QCOMPARE(s.mouthOpen, 1);
        releaseKeypad(p.window, Qt::Key_5);
        QCOMPARE(s.mouthOpen, 0);

        // Keys held together: the release of one comes before the next key's press.
        keypad(p.window, QEvent::KeyPress, Qt::Key_6);
        keypad(p.window, QEvent::KeyPress, Qt::Key_5);
        keypad(p.window, QEvent::KeyRelease, Qt::Key_6);
        keypad(p.window, QEvent::KeyPress, Qt::Key_4);
        QVERIFY(timers.lrctl.enabled()); // 6 released, then 4 pressed: walking left
        QCOMPARE(s.walkStep, -10);
        QCOMPARE(s.mouthOpen, 1);
    }

    // A release that never arrives (X11 can lose it when it falls in the same millisecond as a
    // repeat): once the keyboard says the key is up, the key-up is delivered all the same, once.
    void aLostReleaseIsRecoveredFromTheKeyboard()
    {
        std::vector<std::pair<int, bool>> delivered;
        bool down = true;
        KeypadKeys keys([&](int key, bool isDown) { delivered.emplace_back(key, isDown); },
                        [&](quint32 scanCode) { return scanCode != 85 || down; });
        keys.press(102, 500, 85);
        keys.release(102, 540, false);
        keys.press(102, 540, 85); // a repeat
        QTest::qWait(KeypadKeys::kHeldCheckMs + 50);
        QCOMPARE(delivered.size(), std::size_t{2}); // still held: two key-downs, no key-up
        down = false; // let go, and the release lost
        QTRY_COMPARE_WITH_TIMEOUT(delivered.size(), std::size_t{3}, 1000);
        QCOMPARE(delivered.back(), std::make_pair(102, false));
        QTest::qWait(KeypadKeys::kHeldCheckMs * 2);
        QCOMPARE(delivered.size(), std::size_t{3});
        keys.release(102, 900, false); // should the release come after all, nothing more happens
        QTest::qWait(KeypadKeys::kPairWaitMs + 20);
        QCOMPARE(delivered.size(), std::size_t{3});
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

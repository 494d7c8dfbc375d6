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

void sendKey(QWidget& window, QEvent::Type type, int qtKey, Qt::KeyboardModifiers modifiers, quint32 scanCode)
{
    QKeyEvent event(type, qtKey, modifiers, scanCode, 0, 0);
    QApplication::sendEvent(&window, &event);
}

// One thing that holds a keypad code: how it goes down and how it is let go, on the main window or,
// for a key let go inside a box, where the key goes then.
enum class HolderKind { KeyWithScanCode, KeyWithoutScanCode, DpadDirection, Button, Stick };

void hold(test::PlayingWindow& p, HolderKind kind, bool down, QWidget* keysGoTo = nullptr)
{
    QWidget& target = keysGoTo ? *keysGoTo : p.window;
    const QEvent::Type type = down ? QEvent::KeyPress : QEvent::KeyRelease;
    switch (kind) {
    case HolderKind::KeyWithScanCode: sendKey(target, type, Qt::Key_6, Qt::KeypadModifier, 85); break;
    case HolderKind::KeyWithoutScanCode: sendKey(target, type, Qt::Key_Right, Qt::NoModifier, 0); break;
    case HolderKind::DpadDirection: p.pads.button(0, PadButton::DpadRight, down); break;
    case HolderKind::Button: p.pads.button(0, PadButton::West, down); break;
    case HolderKind::Stick: p.pads.axis(0, PadAxis::LeftX, down ? 0.9 : 0.0); break;
    }
}

} // namespace

Q_DECLARE_METATYPE(HolderKind)
Q_DECLARE_METATYPE(Inputs)

class ControllerTest : public QObject {
    Q_OBJECT

private slots:
    void aControllerPlaysAsTheKeypad()
    {
        test::PlayingWindow p;
        ControllerMapping& pads = p.pads;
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
        p.pads.button(3, PadButton::DpadRight, true);
        QVERIFY(p.fx.game.timers.lrctl.enabled());
        p.pads.unplugged(3);
        QVERIFY(!p.fx.game.timers.lrctl.enabled());
        QCOMPARE(p.taken(), (Inputs{down(key::Numpad6), up(key::Numpad6)}));
    }

    // One code held on two controllers and a key goes up with the last one let go.
    void aCodeHeldOnTwoControllersAndAKeyGoesUpWithTheLast()
    {
        test::PlayingWindow p;
        ControllerMapping& pads = p.pads;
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
        ControllerMapping& pads = p.pads;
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
        ControllerMapping& pads = p.pads;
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

    // Every holder, let go inside a box, after the box closed, or after the focus went to another
    // window and came back: the key-ups the rules receive. Inside a box the release is lost to the
    // rules; after the box it is the key-up; a focus change lets go at once, and a controller still
    // held plays on when the game is active again, as a held key does with its next repeat.
    void everyHoldEndsWithItsRelease_data()
    {
        QTest::addColumn<HolderKind>("kind");
        QTest::addColumn<QString>("where");
        QTest::addColumn<Inputs>("expected");
        const std::pair<const char*, HolderKind> holders[] = {
            {"a key with a scan code", HolderKind::KeyWithScanCode},
            {"a key with scan code 0", HolderKind::KeyWithoutScanCode},
            {"a d-pad direction", HolderKind::DpadDirection},
            {"a button", HolderKind::Button},
            {"the stick", HolderKind::Stick}};
        for (const auto& [name, kind] : holders) {
            const int code = kind == HolderKind::Button ? key::Numpad5 : key::Numpad6;
            const bool controller = kind != HolderKind::KeyWithScanCode && kind != HolderKind::KeyWithoutScanCode;
            QTest::addRow("%s, inside a box", name) << kind << QStringLiteral("box") << Inputs{};
            QTest::addRow("%s, after the box closed", name)
                << kind << QStringLiteral("after box") << (controller ? Inputs{down(code), up(code)} : Inputs{up(code)});
            QTest::addRow("%s, after the focus came back", name)
                << kind << QStringLiteral("focus") << (controller ? Inputs{up(code), down(code), up(code)} : Inputs{up(code)});
        }
    }

    void everyHoldEndsWithItsRelease()
    {
        QFETCH(HolderKind, kind);
        QFETCH(QString, where);
        QFETCH(Inputs, expected);
        test::PlayingWindow p;
        hold(p, kind, true);
        QCOMPARE(p.taken().size(), std::size_t{1});
        if (where == QLatin1String("box")) {
            QVERIFY(test::whileABoxIsOpen([&] { hold(p, kind, false, QApplication::activeModalWidget()); }));
        } else if (where == QLatin1String("after box")) {
            QVERIFY(test::whileABoxIsOpen([] {}));
        } else {
            QWidget other;
            test::activateAnother(other);
        }
        QApplication::setActiveWindow(&p.window);
        QVERIFY(QTest::qWaitForWindowActive(&p.window));
        if (where != QLatin1String("box"))
            hold(p, kind, false);
        QCOMPARE(p.taken(), expected);
    }

    // Two keys that the platform gives no scan code are two keys: Left and the space bar held
    // together walk and open the mouth, and each ends with its own release.
    void twoKeysWithoutScanCodesStayTwo()
    {
        test::PlayingWindow p;
        sendKey(p.window, QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, 0);
        sendKey(p.window, QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, 0);
        QCOMPARE(p.state.mouthOpen, 1);
        sendKey(p.window, QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, 0);
        QCOMPARE(p.state.mouthOpen, 1);
        sendKey(p.window, QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, 0);
        QCOMPARE(p.taken(), (Inputs{down(key::Numpad4), down(key::Numpad5), up(key::Numpad4), up(key::Numpad5)}));
    }

    // The stun's dark pad: the rules take nothing from a controller, as from a key.
    void theStunIgnoresControllers()
    {
        test::PlayingWindow p;
        p.disablePad();
        ControllerMapping& pads = p.pads;
        pads.button(0, PadButton::DpadLeft, true);
        pads.button(0, PadButton::West, true);
        QVERIFY(!p.fx.game.timers.lrctl.enabled());
        QCOMPARE(p.state.mouthOpen, 0);
    }
};

QTEST_MAIN(ControllerTest)
#include "qt_controller_test.moc"

// The game's boxes with the real Qt dialogs and clock: the level-clear box keeps input away from
// the game while it is open and counts as OK however the player closes it; a failure that escapes
// a handler comes up in the stop box and the game goes on; a key held from before a box or the
// shop opened does not answer it.
#include "key_focus_guard.h"
#include "main_window.h"
#include "qt_dialogs.h"
#include "qt_time.h"
#include "qt_wait.h"
#include "shop_window.h"
#include "startup.h"
#include "test_pictures.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <stdexcept>

using namespace crumblet;
using crumblet::test::openBox;
using crumblet::test::runLoopUntil;

namespace {

// The whole game on the real clock, as the program puts it together.
struct RealGame {
    QtClock clock;
    Scheduler scheduler{clock};
    LcgRandom random{[] { return 7u; }};
    KeyFocusGuard keys;
    QtDialogs dialogs{scheduler, keys};
    StatusWindowState status;
    Pictures pictures = test::makeTestPictures();
    Game game{scheduler, random, dialogs, status, pictures};
    QtPump pump{scheduler};
    MainWindow window{game.state, game.runInput()};
    const AttachedPorts ports{game.ports, {&window, nullptr, nullptr}};
    GameState& state = game.state;

    explicit RealGame(int level)
    {
        game.FormCreate([](const std::string&) { return PictureLoad{Surface(kClientWidth, kClientHeight), {}}; });
        game.levels.placeFirstFlight(level);
        window.show();
    }
    // A bread that hangs in the open mouth: eaten by the next logic tick.
    void breadInTheMouth(int i)
    {
        const auto n = static_cast<std::size_t>(i);
        state.breadX[n] = state.c.left + 10;
        state.breadY[n] = state.c.top + 14;
        state.breadSpeed[n] = 0;
        state.mouthOpen = 1;
    }
};

// What the player sees in a message box.
struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int width = 0;

    void read(const QMessageBox& box)
    {
        caption = box.windowTitle();
        text = box.text();
        icon = box.icon();
        width = box.width();
    }
};

// A key as the X server sends it, by its key code.
struct Key {
    quint32 scanCode;
    int qtKey;
    bool keypad;
    const char* text;
};

const Key kSpace{65, Qt::Key_Space, false, " "};
const Key kReturn{36, Qt::Key_Return, false, "\r"};
const Key kKeypadEnter{104, Qt::Key_Enter, true, "\r"};
const Key kKeypad5{84, Qt::Key_5, true, "5"};

// The key's event as the window system hands it to a window, which passes it to its focus widget.
void sendKey(QWidget& window, QEvent::Type type, const Key& key)
{
    QKeyEvent event(type, key.qtKey, key.keypad ? Qt::KeypadModifier : Qt::NoModifier, key.scanCode, 0, 0,
                    QString::fromLatin1(key.text));
    QApplication::sendEvent(window.windowHandle(), &event);
}

// Counts the key events that reach the widgets of one window.
class KeysReaching final : public QObject {
public:
    explicit KeysReaching(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_)
            ++count;
        return false;
    }

private:
    QWidget& window_;
};

// What a key held from before did in a box or the shop, and what a fresh press and release did.
struct Answered {
    int heldReached = -1;      // key events of the held key that reached the window's widgets
    bool openAfterHeld = false;
    int freshReached = -1;
    bool closedByFresh = false;
};

// Plays the key into the window that has just opened: repeated and let go, then pressed afresh.
Answered playInto(QWidget& window, const Key& key)
{
    Answered a;
    if (!QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window.windowHandle(); }, 2000))
        return a;
    KeysReaching reaching(window);
    for (int repeat = 0; repeat < 3; ++repeat)
        sendKey(window, QEvent::KeyPress, key);
    sendKey(window, QEvent::KeyRelease, key);
    QCoreApplication::processEvents();
    a.heldReached = reaching.count;
    a.openAfterHeld = window.isVisible();
    sendKey(window, QEvent::KeyPress, key);
    if (window.isVisible())
        sendKey(window, QEvent::KeyRelease, key);
    QCoreApplication::processEvents();
    a.freshReached = reaching.count - a.heldReached;
    a.closedByFresh = !window.isVisible();
    if (window.isVisible())
        window.close();
    return a;
}

} // namespace

Q_DECLARE_METATYPE(Key)

class BoxesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("Crumblet"));
        QFont font(QStringLiteral("IPAPGothic")); // the game's font, as the program sets it
        font.setPixelSize(12);
        QApplication::setFont(font);
    }

    void theLevelClearBoxHoldsInputOffAndClosesAsOk_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Return") << "Return";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("click on OK") << "click";
        QTest::newRow("close button") << "close";
    }

    void theLevelClearBoxHoldsInputOffAndClosesAsOk()
    {
        QFETCH(QString, how);
        RealGame g(1);
        QVERIFY(QTest::qWaitForWindowExposed(&g.window));
        // Without a box the same key reaches the game.
        QTest::keyPress(g.window.windowHandle(), Qt::Key_4, Qt::KeypadModifier);
        QCOMPARE(g.state.walkStep, -10);
        QTest::keyRelease(g.window.windowHandle(), Qt::Key_4, Qt::KeypadModifier);
        QVERIFY(!g.game.timers.lrctl.enabled());
        g.state.walkStep = 0;
        SeenBox seen;
        bool inputReached = true;
        QTimer::singleShot(300, [&] {
            auto* box = qobject_cast<QMessageBox*>(openBox());
            if (!box)
                return;
            seen.read(*box);
            // The game's window takes nothing while the box is open.
            QWindow* main = g.window.windowHandle();
            QTest::keyPress(main, Qt::Key_4, Qt::KeypadModifier);
            QTest::mousePress(main, Qt::RightButton, {}, QPoint(552 + 6 + 10, 360 + 44 + 10));
            inputReached = g.state.walkStep != 0 || g.game.timers.lrctl.enabled();
            if (how == QLatin1String("Return"))
                QTest::keyClick(box, Qt::Key_Return);
            else if (how == QLatin1String("Escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else if (how == QLatin1String("click"))
                box->button(QMessageBox::Ok)->click();
            else
                box->close();
        });
        g.breadInTheMouth(1);
        QVERIFY(runLoopUntil([&] { return g.state.level == 2; }, 5000));
        QCOMPARE(seen.caption, QString::fromUtf8("レベル1クリア!!"));
        QCOMPARE(seen.text, QString::fromUtf8("レベル1クリア!!  "));
        QCOMPARE(seen.icon, QMessageBox::Information);
        // Its caption shows whole in a bold title beside a window manager's icon and three buttons.
        QFont title = QApplication::font();
        title.setBold(true);
        QVERIFY2(seen.width >= QFontMetrics(title).horizontalAdvance(seen.caption) + 4 * 24,
                 qPrintable(QString::number(seen.width)));
        QVERIFY2(!inputReached, "the pad or the keys reached the game through the box");
        // Closed as OK: the clock and the rival contact run again.
        QVERIFY(g.game.timers.Timer5.enabled());
        QVERIFY(g.game.timers.Timer7.enabled());
        QCOMPARE(g.state.elapsedSeconds, 0);
    }

    // A box opens, or the shop, while a key is held on the game: the key's repeats and its release
    // reach nothing there; pressed afresh it does what it does there (the keys that a button takes
    // answer the box).
    void aKeyHeldFromBeforeDoesNotAnswerABox_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Key>("key");
        QTest::addColumn<bool>("answers");
        const std::pair<const char*, Key> keys[] = {
            {"Space", kSpace}, {"Return", kReturn}, {"keypad Enter", kKeypadEnter}, {"keypad 5", kKeypad5}};
        for (const char* window : {"level clear", "refusal", "error", "prompt", "shop"}) {
            const QString w = QString::fromLatin1(window);
            for (const auto& [name, key] : keys) {
                // A box's button takes Space, Return and Enter; the prompt types Space and 5, and the
                // shop's focused OK button takes Space alone.
                const bool answers = w == QLatin1String("shop")     ? key.qtKey == Qt::Key_Space
                                     : w == QLatin1String("prompt") ? key.text[0] == '\r'
                                                                     : key.qtKey != Qt::Key_5;
                QTest::addRow("%s, %s", window, name) << w << key << answers;
            }
        }
    }

    void aKeyHeldFromBeforeDoesNotAnswerABox()
    {
        QFETCH(QString, window);
        QFETCH(Key, key);
        QFETCH(bool, answers);
        QtClock clock;
        Scheduler scheduler(clock);
        KeyFocusGuard keys; // one for the boxes and the shop, as the game has
        QtDialogs dialogs(scheduler, keys);
        std::vector<Input> bought;
        ShopState shopState;
        ShopWindow shop(shopState, [&](const Input& in) { bought.push_back(in); });
        keys.guard(shop);
        shop.findChild<QPushButton*>(QStringLiteral("Button1"))->setFocus(); // its OK
        QWidget game;
        game.show();
        QApplication::setActiveWindow(&game);
        QVERIFY(QTest::qWaitForWindowActive(&game));
        sendKey(game, QEvent::KeyPress, key); // held on the game

        Answered a;
        std::string typed = "none";
        if (window == QLatin1String("shop")) {
            shop.open();
            a = playInto(shop, key);
        } else {
            QTimer::singleShot(0, [&] {
                if (QWidget* box = test::openBox())
                    a = playInto(*box, key);
            });
            if (window == QLatin1String("level clear"))
                dialogs.messageBox("レベル1クリア!!  ", "レベル1クリア!!", BoxIcon::Information);
            else if (window == QLatin1String("refusal"))
                dialogs.messageBox("体力が100なので実行できません。", "ERROR", BoxIcon::Error);
            else if (window == QLatin1String("error"))
                dialogs.errorReport("不明なエラーが発生しました。");
            else
                typed = dialogs.inputBox("開始レベル設定", "開始レベルを入力してください(1-2500)：", 255);
        }
        QCOMPARE(a.heldReached, 0);
        QVERIFY2(a.openAfterHeld, "the held key answered");
        QVERIFY2(a.freshReached >= 1, "a fresh press did not reach the window");
        QCOMPARE(a.closedByFresh, answers);
        if (window == QLatin1String("prompt") && answers)
            QCOMPARE(typed, std::string()); // the held key typed nothing
        for (const Input& in : bought) // the shop was shown and hidden, and sold nothing
            QVERIFY(in.handler == Handler::ShopFormShow || in.handler == Handler::ShopFormHide);
    }

    void aFailureInAnInputHandlerIsReportedAndTheGameGoesOn()
    {
        RealGame g(3);
        SeenBox seen;
        QTimer::singleShot(200, [&] {
            auto* box = qobject_cast<QMessageBox*>(openBox());
            if (!box)
                return;
            seen.read(*box);
            box->button(QMessageBox::Ok)->click();
        });
        bool reported = false;
        QTimer::singleShot(0, [&] {
            g.game.handle([] { throw std::runtime_error("ファイルが壊れています"); });
            reported = true;
        });
        QVERIFY(runLoopUntil([&] { return reported; }, 5000));
        QCOMPARE(seen.caption, QString::fromUtf8("Crumblet"));
        QCOMPARE(seen.text, QString::fromUtf8("ファイルが壊れています"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        const int before = g.state.breadX[1];
        QVERIFY(runLoopUntil([&] { return g.state.breadX[1] != before; }, 2000)); // the frames go on
    }

    // A replay shows each box as the game showed it, the refusal with the stop icon.
    void aReplayedBoxShowsTheIconTheGameGaveIt_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("shown");
        QTest::newRow("level clear") << "message" << int(BoxIcon::Information) << "レベル1クリア!!"
                                     << int(QMessageBox::Information);
        QTest::newRow("refusal") << "message" << int(BoxIcon::Error) << "ERROR" << int(QMessageBox::Critical);
        QTest::newRow("error report") << "error" << int(BoxIcon::Error) << "" << int(QMessageBox::Critical);
    }
    void aReplayedBoxShowsTheIconTheGameGaveIt()
    {
        QFETCH(QString, kind);
        QFETCH(int, icon);
        QFETCH(QString, caption);
        QFETCH(int, shown);
        QtReplayedBoxes boxes;
        boxes.open(kind.toStdString(), static_cast<BoxIcon>(icon), Text(caption.toStdString()),
                   Text("体力が100なので実行できません。"));
        QMessageBox* box = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* message = qobject_cast<QMessageBox*>(window); message && message->isVisible())
                box = message;
        QVERIFY(box);
        QCOMPARE(int(box->icon()), shown);
        // Answering nothing, it looks as the game's: only its button is off.
        for (QWidget* control : box->findChildren<QWidget*>())
            QCOMPARE(control->isEnabled(), !qobject_cast<QAbstractButton*>(control));
    }
};

QTEST_MAIN(BoxesTest)
#include "qt_boxes_test.moc"

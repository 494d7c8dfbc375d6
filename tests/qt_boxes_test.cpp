// The game's boxes with the real Qt dialogs and clock: the level-clear box keeps input away from
// the game while it is open and counts as OK however the player closes it; a failure that escapes
// a handler comes up in the stop box and the game goes on.
#include "main_window.h"
#include "qt_dialogs.h"
#include "qt_time.h"
#include "qt_wait.h"
#include "startup.h"
#include "test_pictures.h"

#include <QAbstractButton>
#include <QMessageBox>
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
    QtDialogs dialogs{scheduler};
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

} // namespace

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
};

QTEST_MAIN(BoxesTest)
#include "qt_boxes_test.moc"

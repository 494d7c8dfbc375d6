// The modal boxes on the real clock: while one is open every game timer keeps ticking, the timer
// whose handler opened it included, and the box gives back what the user answered.
#include "key_focus_guard.h"
#include "qt_dialogs.h"
#include "qt_time.h"
#include "qt_wait.h"
#include "scheduler.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <functional>

using namespace crumblet;
using crumblet::test::openBox;
using crumblet::test::runLoopUntil;

namespace {

constexpr int kOpenMs = 700;

// What the user saw in the box and did with it.
struct Seen {
    bool found = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int maxLength = 0;
};

using Answer = std::function<void(QWidget* box, Seen& seen)>;

void pressOk(QWidget* box, Seen& seen)
{
    auto* message = qobject_cast<QMessageBox*>(box);
    if (!message)
        return;
    seen.found = true;
    seen.caption = message->windowTitle();
    seen.text = message->text();
    seen.icon = message->icon();
    message->button(QMessageBox::Ok)->click();
}

Answer typeInPrompt(QString typed, QDialogButtonBox::StandardButton button)
{
    return [typed, button](QWidget* box, Seen& seen) {
        auto* prompt = qobject_cast<QInputDialog*>(box);
        auto* edit = prompt ? prompt->findChild<QLineEdit*>() : nullptr;
        auto* buttons = prompt ? prompt->findChild<QDialogButtonBox*>() : nullptr;
        if (!edit || !buttons)
            return;
        seen.found = true;
        seen.caption = prompt->windowTitle();
        seen.text = prompt->labelText();
        seen.maxLength = edit->maxLength();
        QTest::keyClicks(edit, typed);
        buttons->button(button)->click();
    };
}

// A game of two timers: a 100 ms one whose first tick opens a box, and a 1 ms one beside it. The
// box is answered after a while by a single-shot Qt timer, as a user would.
class BoxRun {
    QtClock clock_;
    Scheduler scheduler_{clock_};
    Timer& opener_ = scheduler_.add("opener", 100, true);
    Timer& fast_ = scheduler_.add("fast", 1, true);
    QtPump pump_{scheduler_}; // armed for the timers above
    bool opened_ = false;

public:
    BoxRun()
    {
        fast_.setHandler([this] { ++fastTicks; });
    }

    void run(std::function<void()> openTheBox, Answer answer)
    {
        opener_.setHandler([this, openTheBox, answer] {
            ++openerTicks;
            if (opened_)
                return;
            opened_ = true;
            QTimer::singleShot(kOpenMs, [this, answer] {
                QWidget* box = openBox();
                if (box)
                    answer(box, seen);
                if (!seen.found)
                    QCoreApplication::exit(1); // leaves the box's loop so the test can fail instead of hang
            });
            const int openerBefore = openerTicks;
            const int fastBefore = fastTicks;
            QElapsedTimer open;
            open.start();
            openTheBox();
            openMs = open.elapsed();
            openerWhileOpen = openerTicks - openerBefore;
            fastWhileOpen = fastTicks - fastBefore;
            done = true;
        });
    }

    int openerTicks = 0;
    int fastTicks = 0;
    int openerWhileOpen = 0;
    int fastWhileOpen = 0;
    qint64 openMs = 0;
    bool done = false;
    Seen seen;
    KeyFocusGuard keys;
    QtDialogs dialogs{scheduler_, keys};
};

} // namespace

class ModalTicksTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the program names itself: the error report's caption.
        QApplication::setApplicationName(QStringLiteral("Crumblet"));
    }

    void boxesKeepTheTimersTicking_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("result");
        QTest::newRow("message closed with OK") << "message" << "true";
        QTest::newRow("prompt with a typed entry") << "prompt" << "42";
        QTest::newRow("prompt cancelled after typing") << "cancel" << "";
        QTest::newRow("error report") << "error" << "";
    }

    void boxesKeepTheTimersTicking()
    {
        QFETCH(QString, box);
        QFETCH(QString, result);
        BoxRun run;
        QString got;
        if (box == QLatin1String("message")) {
            run.run([&] { got = run.dialogs.messageBox("レベルクリア", "お知らせ", BoxIcon::Information) ? "true" : "false"; },
                    pressOk);
        } else if (box == QLatin1String("error")) {
            run.run([&] { run.dialogs.errorReport("画像ファイル \"bimg.bmp\" を開けません"); }, pressOk);
        } else {
            const auto button = box == QLatin1String("prompt") ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel;
            run.run([&] { got = QString::fromStdString(run.dialogs.inputBox("開始レベル設定", "開始レベル：", 255)); },
                    typeInPrompt(QStringLiteral("42"), button));
        }
        QVERIFY(runLoopUntil([&] { return run.done; }, 10000));
        QVERIFY2(run.seen.found, "no box of the expected kind was open");
        QCOMPARE(got, result);

        // The opener's own timer went on firing into its waiting handler, about once per 100 ms.
        const double periods = static_cast<double>(run.openMs) / 100.0;
        QVERIFY2(run.openMs >= kOpenMs / 2, qPrintable(QString::number(run.openMs)));
        QVERIFY2(run.openerWhileOpen >= periods * 0.5 && run.openerWhileOpen <= periods * 1.5,
                 qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(run.openerWhileOpen).arg(run.openMs)));
        // The 1 ms timer ran hundreds of times meanwhile.
        QVERIFY2(run.fastWhileOpen >= 200,
                 qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(run.fastWhileOpen).arg(run.openMs)));

        // Once the box is gone the program's own loop drives the timers again.
        const int openerAfter = run.openerTicks;
        const int fastAfter = run.fastTicks;
        runLoopUntil([] { return false; }, 400);
        QVERIFY2(run.openerTicks - openerAfter >= 2, qPrintable(QString::number(run.openerTicks - openerAfter)));
        QVERIFY2(run.fastTicks - fastAfter >= 100, qPrintable(QString::number(run.fastTicks - fastAfter)));

        if (box == QLatin1String("error")) {
            QCOMPARE(run.seen.caption, QStringLiteral("Crumblet"));
            QCOMPARE(run.seen.icon, QMessageBox::Critical);
            QCOMPARE(run.seen.text, QString::fromUtf8("画像ファイル \"bimg.bmp\" を開けません"));
        } else if (box == QLatin1String("message")) {
            QCOMPARE(run.seen.caption, QString::fromUtf8("お知らせ"));
            QCOMPARE(run.seen.icon, QMessageBox::Information);
        } else {
            QCOMPARE(run.seen.caption, QString::fromUtf8("開始レベル設定"));
            QCOMPARE(run.seen.text, QString::fromUtf8("開始レベル："));
            QCOMPARE(run.seen.maxLength, 255);
        }
    }
};

QTEST_MAIN(ModalTicksTest)
#include "modal_ticks_test.moc"

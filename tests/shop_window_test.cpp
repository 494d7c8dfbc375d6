// The shop window's layout: window kind, controls in their places, captions exactly as written.
#include "game_fixture.h"
#include "group_frame_probe.h"
#include "item_codes.h"
#include "shop_window.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QPushButton>
#include <QtTest>

using namespace crumblet;

namespace {

struct Control {
    const char* name;
    const char* parent;
    QRect rect; // width and height -1: fits its text
    const char* caption;
};

const Control kControls[] = {
    {"GroupBox1", "Form2", {40, 4, 135, 137}, "金"},
    {"gold", "GroupBox1", {10, 16, 117, 19}, "所持金1コイン"},
    {"dia", "GroupBox1", {10, 38, 121, 19}, "ダイアモンド1個"},
    {"Label1", "Form2", {208, 54, -1, -1}, ">>"},
    {"ato", "Form2", {250, 4, 127, 137}, "商品"},
    {"ami", "ato", {12, 16, 100, 21}, "網"},
    {"com", "ato", {12, 38, 100, 21}, "コミュニケ\uff0dター"},
    {"pw", "ato", {12, 60, 100, 21}, "パワーアップ"},
    {"pw2", "ato", {12, 82, 100, 21}, "パワーアップⅡ"},
    {"slow", "ato", {12, 104, 100, 21}, "スロー"},
    {"Label2", "Form2", {102, 158, -1, -1}, "※ダイアモンド＝アイテム10個\u3000所持金1コイン＝アイテム1個\u3000"},
    {"Button1", "Form2", {342, 172, 83, 23}, "OK"},
};

QString captionOf(QWidget* w)
{
    if (auto* box = qobject_cast<QGroupBox*>(w))
        return box->title();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    return qobject_cast<QLabel*>(w)->text();
}

} // namespace

class ShopWindowTest : public QObject {
    Q_OBJECT

private slots:
    void isAHiddenFixedDialogWithOnlyACloseButton()
    {
        test::GameFixture fx;
        ShopWindow window(fx.game.shop.window, fx.game.runInput());
        QVERIFY(!window.isVisible());
        QCOMPARE(window.objectName(), QStringLiteral("Form2"));
        QCOMPARE(window.windowTitle(), QString::fromUtf8("スーパー"));
        QCOMPARE(window.pos(), QPoint(329, 203));
        QCOMPARE(window.minimumSize(), QSize(430, 197));
        QCOMPARE(window.maximumSize(), QSize(430, 197));
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    }

    void controlsStandInTheirPlacesWithTheirCaptions()
    {
        test::GameFixture fx;
        ShopWindow window(fx.game.shop.window, fx.game.runInput());
        for (const Control& c : kControls) {
            auto* w = window.findChild<QWidget*>(QString::fromLatin1(c.name));
            QVERIFY2(w, c.name);
            QCOMPARE(w->parentWidget()->objectName(), QString::fromLatin1(c.parent));
            if (c.rect.width() < 0) {
                QCOMPARE(w->pos(), c.rect.topLeft());
                QVERIFY2(w->width() >= w->sizeHint().width(), c.name); // nothing of the text is cut off
            } else {
                QCOMPARE(w->geometry(), c.rect);
            }
            QCOMPARE(captionOf(w), QString::fromUtf8(c.caption));
        }
    }

    // Each group reads as one framed box: its top line runs through the title and above the first
    // row of controls (the 網 button and the coin option), at either pixel density.
    void groupFramesRunThroughTheirTitlesAboveTheFirstRow_data() { test::addPixelRatioRows(); }

    void groupFramesRunThroughTheirTitlesAboveTheFirstRow()
    {
        QFETCH(qreal, ratio);
        test::GameFixture fx;
        ShopWindow window(fx.game.shop.window, fx.game.runInput());
        for (const char* name : {"GroupBox1", "ato"}) {
            auto* group = window.findChild<QGroupBox*>(QString::fromLatin1(name));
            const test::GroupFrameSeen seen(*group, ratio);
            const QString where = QStringLiteral("%1: title %2..%3, line %4")
                                      .arg(QString::fromLatin1(name))
                                      .arg(seen.titleTop)
                                      .arg(seen.titleBottom)
                                      .arg(seen.lineY);
            QVERIFY2(seen.titleTop >= 0 && seen.titleTop < seen.lineY && seen.lineY < seen.titleBottom, qPrintable(where));
            for (QWidget* row : group->findChildren<QWidget*>())
                QVERIFY2(seen.lineY < row->y(), qPrintable(where + QStringLiteral(" above ") + row->objectName()));
        }
    }

    void paysWithACoinUntilToldOtherwise()
    {
        test::GameFixture fx;
        ShopWindow window(fx.game.shop.window, fx.game.runInput());
        auto* gold = window.findChild<QRadioButton*>(QStringLiteral("gold"));
        auto* dia = window.findChild<QRadioButton*>(QStringLiteral("dia"));
        QVERIFY(gold->isChecked());
        QVERIFY(!dia->isChecked());
        dia->click();
        QVERIFY(!gold->isChecked()); // one choice at a time
        QCOMPARE(fx.game.shop.window.selected.get(), Payment::dia);
        gold->click();
        QCOMPARE(fx.game.shop.window.selected.get(), Payment::gold);
        QVERIFY(!dia->isChecked());
    }

    // Shown from the status window's coin picture: the refresh sets what can be clicked, and a
    // purchase goes through the real buttons.
    void openedFromTheCoinPictureItRefreshesAndSells()
    {
        test::GameFixture fx;
        fx.create();
        fx.start("1");
        ShopWindow window(fx.game.shop.window, fx.game.runInput());
        const AttachedPorts ports(fx.game.ports, {&fx.window, &fx.cursor, &window});
        fx.state.inventory[item::Coin] = 5;
        fx.game.statusRules.it5Click();
        QVERIFY(window.isVisible());
        auto* gold = window.findChild<QRadioButton*>(QStringLiteral("gold"));
        auto* dia = window.findChild<QRadioButton*>(QStringLiteral("dia"));
        QVERIFY(gold->isEnabled() && gold->isChecked());
        QVERIFY(!dia->isEnabled());
        for (const char* name : {"ato", "ami", "com", "pw", "pw2", "slow"})
            QVERIFY2(window.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled(), name);

        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("ami")), Qt::LeftButton);
        QCOMPARE(fx.state.inventory[item::Coin], 4);
        QCOMPARE(fx.state.inventory[item::Net], 1);

        // The last coins spent: everything but the OK button goes grey.
        fx.state.inventory[item::Coin] = 1;
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("slow")), Qt::LeftButton);
        QCOMPARE(fx.state.inventory[item::Slow], 1);
        for (const char* name : {"gold", "dia", "ato", "ami", "com", "pw", "pw2", "slow"})
            QVERIFY2(!window.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled(), name);
        QVERIFY(window.findChild<QWidget*>(QStringLiteral("Button1"))->isEnabled());
    }

    // "OK" and the caption's close button both hide the shop and bring the main window to the front.
    void okAndTheCloseButtonHideItAlike_data()
    {
        QTest::addColumn<bool>("viaOk");
        QTest::newRow("OK") << true;
        QTest::newRow("close button") << false;
    }

    void okAndTheCloseButtonHideItAlike()
    {
        QFETCH(bool, viaOk);
        test::GameFixture fx;
        ShopWindow window(fx.game.shop.window, fx.game.runInput());
        const AttachedPorts ports(fx.game.ports, {&fx.window, &fx.cursor, &window});
        fx.state.inventory[item::Diamond] = 1;
        fx.game.statusRules.it7Click();
        QVERIFY(window.isVisible());
        if (viaOk)
            QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
        else
            window.close();
        QVERIFY(!window.isVisible());
        QCOMPARE(fx.window.broughtToFront, 1);
        // Opened again, it refreshes again.
        fx.state.inventory[item::Coin] = 1;
        fx.game.statusRules.it5Click();
        QVERIFY(window.findChild<QRadioButton*>(QStringLiteral("gold"))->isEnabled());
    }

    // The shop hidden by its hide handler alone, as a replay runs it, leaves the screen too.
    void itFollowsTheShopsVisibilityInTheState()
    {
        test::GameFixture fx;
        ShopWindow window(fx.game.shop.window, [](const Input&) {});
        const AttachedPorts ports(fx.game.ports, {&fx.window, &fx.cursor, &window});
        fx.state.inventory[item::Diamond] = 1;
        fx.game.statusRules.it7Click();
        QVERIFY(window.isVisible());
        fx.game.shop.FormShow(); // what the replay delivers after showing it
        QVERIFY(window.isVisible());
        fx.game.shop.FormHide();
        QVERIFY(!window.isVisible());
    }

    // A window manager may minimise the shop although it offers no button for that: shown again from
    // the status window, it comes back and to the front, and as it never was hidden its refresh
    // does not run (the coin option stays as the last refresh left it).
    void aMinimisedShopComesBackWhenShownAgain()
    {
        test::GameFixture fx;
        ShopWindow window(fx.game.shop.window, fx.game.runInput());
        const AttachedPorts ports(fx.game.ports, {&fx.window, &fx.cursor, &window});
        fx.state.inventory[item::Diamond] = 1;
        fx.game.statusRules.it7Click();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(window.isMinimized());
        fx.state.inventory[item::Coin] = 1;
        fx.game.statusRules.it7Click();
        QTRY_VERIFY(!window.isMinimized());
        QVERIFY(window.isVisible());
        QVERIFY(!window.findChild<QRadioButton*>(QStringLiteral("gold"))->isEnabled());
        QVERIFY(window.findChild<QRadioButton*>(QStringLiteral("dia"))->isChecked());
    }
};

QTEST_MAIN(ShopWindowTest)
#include "shop_window_test.moc"

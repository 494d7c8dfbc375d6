// The shop window's layout: window kind, controls in their places, captions exactly as written.
#include "shop_window.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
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
        ShopWindow window;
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
        ShopWindow window;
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

    void paysWithACoinUntilToldOtherwise()
    {
        ShopWindow window;
        auto* gold = window.findChild<QRadioButton*>(QStringLiteral("gold"));
        auto* dia = window.findChild<QRadioButton*>(QStringLiteral("dia"));
        QVERIFY(gold->isChecked());
        QVERIFY(!dia->isChecked());
        dia->setChecked(true);
        QVERIFY(!gold->isChecked()); // one choice at a time
    }
};

QTEST_MAIN(ShopWindowTest)
#include "shop_window_test.moc"

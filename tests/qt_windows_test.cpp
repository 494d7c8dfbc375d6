// The main and status windows: layout, window kind, and what they show of the state.
#include "game_fixture.h"
#include "group_frame_probe.h"
#include "main_window.h"
#include "status_window.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScreen>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <algorithm>

using namespace crumblet;

namespace {

// The expected texts are UTF-8 literals: fromLatin1, used elsewhere here for plain ASCII object
// names, would turn each byte of a Japanese character into a character of its own.
QString qs(const char* utf8) { return QString::fromUtf8(utf8); }

// Asks Qt's accessibility layer, as a screen reader would, so a name set explicitly and one
// derived from the widget's text both count.
QString accessibleName(QWidget* widget)
{
    // The query gives null for a widget without an accessible interface; the empty string returned
    // then fails a comparison with any real name.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// One character at U+3000 or above is enough: "左" (U+5DE6) passes, "SpeedButton1" does not, and an
// empty text gives false. It is a test of range only, so it does not tell kana and kanji from
// other scripts above that point.
bool isJapanese(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; });
}

// A control by its name, or null when it is missing or sits under another parent.
template <class W = QWidget>
W* control(QWidget& window, const char* name, const char* parent)
{
    // findChild looks through all descendants, so a control under the wrong parent is still found
    // here and is turned away by the parent check below.
    auto* w = window.findChild<W*>(QString::fromLatin1(name));
    if (!w)
        return nullptr;
    // The word "window" means the window itself, which findChild could not return because it
    // searches only descendants. A parent name that matches nothing gives null, which no found
    // child has as its parent, so the result is then null as well.
    const QWidget* expected = qstrcmp(parent, "window") == 0 ? &window : window.findChild<QWidget*>(parent);
    return w->parentWidget() == expected ? w : nullptr;
}

// A control's place within its parent; a label's size follows its text, so only its corner is given.
struct Place {
    const char* name;
    const char* parent;
    QRect rect; // width and height −1: fits its text
};

// Each position counts from the named parent, not from the window. lebel at (4, 3) in Panel2,
// which is at (4, 2) in Panel1, which is at (0, 240), therefore appears at (8, 245) in the window.
const Place kStatusPlaces[] = {
    {"GroupBox1", "window", {2, 2, 163, 157}},
    {"it7", "GroupBox1", {4, 10, 20, 20}},     {"Label1", "GroupBox1", {28, 14, -1, -1}},
    {"it5", "GroupBox1", {4, 30, 20, 20}},     {"Label2", "GroupBox1", {28, 34, -1, -1}},
    {"it6", "GroupBox1", {4, 49, 20, 20}},     {"Label3", "GroupBox1", {28, 54, -1, -1}},
    {"it8", "GroupBox1", {4, 69, 20, 20}},     {"Label4", "GroupBox1", {28, 74, -1, -1}},
    {"it4", "GroupBox1", {4, 89, 20, 20}},     {"Label5", "GroupBox1", {28, 92, -1, -1}},
    {"it3", "GroupBox1", {4, 109, 20, 20}},    {"Label6", "GroupBox1", {28, 112, -1, -1}},
    {"it1", "GroupBox1", {4, 129, 20, 20}},    {"Label7", "GroupBox1", {28, 132, -1, -1}},
    {"pansu", "window", {4, 164, -1, -1}},
    {"pansp", "window", {18, 180, 100, 15}},   {"Label10", "window", {124, 182, -1, -1}},
    {"Label8", "window", {4, 200, -1, -1}},
    {"tai", "window", {18, 214, 100, 15}},     {"Label11", "window", {124, 216, -1, -1}},
    {"Panel1", "window", {0, 240, 170, 21}},
    {"Panel2", "Panel1", {4, 2, 79, 17}},      {"lebel", "Panel2", {4, 3, -1, -1}},
    {"Panel3", "Panel1", {90, 2, 75, 17}},     {"Label9", "Panel3", {5, 3, -1, -1}},
};

// The buttons are 23 pixels square on a pitch of 24, so 6, 30 and 54 leave a one-pixel gap between
// neighbours, with SpeedButton5 in the middle of the cross. Panel1 ends at 552 + 80 = 632, the
// full width of the window, and at 360 + 92 = 452, one pixel short of its height.
const Place kPadPlaces[] = {
    {"Panel1", "window", {552, 360, 80, 92}},
    {"SpeedButton2", "Panel1", {30, 20, 23, 23}}, {"SpeedButton1", "Panel1", {6, 44, 23, 23}},
    {"SpeedButton5", "Panel1", {30, 44, 23, 23}}, {"SpeedButton3", "Panel1", {54, 44, 23, 23}},
    {"SpeedButton4", "Panel1", {30, 68, 23, 23}}, {"cgp", "Panel1", {12, 4, 59, 13}},
};

// A failed check returns from this function only. The running test is marked as failed, but its
// remaining lines still run after the call.
void checkPlaces(QWidget& window, const Place* begin, const Place* end)
{
    for (const Place* p = begin; p != end; ++p) {
        QWidget* w = control(window, p->name, p->parent);
        QVERIFY2(w, qPrintable(QStringLiteral("%1 missing under %2").arg(p->name, p->parent)));
        // A width of −1 marks a label: only its corner is compared, and the height in the table is
        // not looked at.
        if (p->rect.width() < 0)
            QCOMPARE(w->pos(), p->rect.topLeft());
        else
            QCOMPARE(w->geometry(), p->rect);
    }
}

// One label with its text before and after a write. The pointer to member lets a single loop write
// to whichever field of the state feeds the label; where it is null, written is null too and must
// not be used.
struct TextCase {
    const char* label;
    const char* parent;
    Observed<Text> StatusWindowState::*text; // null: a fixed caption
    const char* initial;
    const char* written;
};

// Has a row for each label of the status window, fixed captions included. A new label needs a row
// here, one in kStatusPlaces, and a higher count in labelsAreReadOutAsTheyShow.
const TextCase kStatusTexts[] = {
    {"Label1", "GroupBox1", &StatusWindowState::Label1, "×0", "ダイヤモンド×12"},
    {"Label2", "GroupBox1", &StatusWindowState::Label2, "×0", "コイン×3"},
    {"Label3", "GroupBox1", &StatusWindowState::Label3, "×0", "パワーアップⅡ×-1"},
    {"Label4", "GroupBox1", &StatusWindowState::Label4, "×0", "スロー×5"},
    {"Label5", "GroupBox1", &StatusWindowState::Label5, "×0", "パワーアップ×40"},
    {"Label6", "GroupBox1", &StatusWindowState::Label6, "×0", "コミュニケーター×7"},
    {"Label7", "GroupBox1", &StatusWindowState::Label7, "×0", "網×2"},
    {"pansu", "window", nullptr, "食べたパンの数", nullptr},
    {"Label10", "window", &StatusWindowState::Label10, "0", "12/2500"},
    {"Label8", "window", nullptr, "体力", nullptr},
    {"Label11", "window", &StatusWindowState::Label11, "100", "36"},
    {"lebel", "Panel2", &StatusWindowState::lebel, "レベル：0000", "レベル：2500"},
    {"Label9", "Panel3", &StatusWindowState::Label9, "0秒経過", "1234秒経過"},
};

// Ties a picture's object name to the part of the state that drives it, so that one loop can
// switch enabled and handCursor for each picture in turn.
struct PictureCase {
    const char* name;
    ItemPictureState StatusWindowState::*state;
    const char* accessible; // the item's name in the game's texts
    const char* toolTip;    // a tool's description; the coin and the diamond have none
};

// The rows run from the top of the item list to the bottom, the same order as in kStatusPlaces. An
// empty toolTip is itself checked: the picture must then have none.
const PictureCase kStatusPictures[] = {
    {"it7", &StatusWindowState::it7, "ダイヤモンド", ""},
    {"it5", &StatusWindowState::it5, "コイン", ""},
    {"it6", &StatusWindowState::it6, "パワーアップⅡ", "パワーアップⅡ（体力50％UP)"},
    {"it8", &StatusWindowState::it8, "スロー", "スロー(10秒間）"},
    {"it4", &StatusWindowState::it4, "パワーアップ", "パワーアップ（体力10%UP)"},
    {"it3", &StatusWindowState::it3, "コミュニケーター", "コミュニケーター（体力100%UP）"},
    {"it1", &StatusWindowState::it1, "網", "網(5秒間）"},
};

const char* const kPadButtons[] = {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4", "SpeedButton5"};

} // namespace

// Qt Test runs each private slot as a test of its own, with a slot ending in _data supplying the
// rows for its namesake. Every test builds its own state and declares it before the window that
// shows it, so the window is destroyed first and never outlives the state it refers to.
class WindowsTest : public QObject {
    Q_OBJECT

private slots:
    void statusWindowIsAFixedToolWindowWithoutButtons()
    {
        StatusWindowState state;
        StatusWindow window(state);
        QCOMPARE(window.windowTitle(), qs("ステータス"));
        QCOMPARE(window.pos(), QPoint(191, 187));
        // Equal minimum and maximum sizes are what fix the window. The height of 261 is the status
        // bar's top, 240, plus its 21 pixels.
        QCOMPARE(window.minimumSize(), QSize(170, 261));
        QCOMPARE(window.maximumSize(), QSize(170, 261));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Checked again once exposed, because the window system has a say in the size only after
        // the window is shown.
        QCOMPARE(window.size(), QSize(170, 261));

        const Qt::WindowFlags flags = window.windowFlags();
        QCOMPARE(window.windowType(), Qt::Tool);
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        for (Qt::WindowType button : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                                      Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
            QVERIFY2(!flags.testFlag(button), qPrintable(QString::number(button, 16)));
        // Nothing in it uses the keyboard: a click on a picture leaves the keys with the game window.
        QVERIFY(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
        // The flag above concerns focus given to a window already on screen; this attribute
        // concerns show() itself, which could otherwise make the new window the active one.
        QVERIFY(window.testAttribute(Qt::WA_ShowWithoutActivating));
        // A window manager that offers to close it anyway (a key, or a button of its own) is refused.
        QVERIFY(!window.close());
        // close() returns false when the close event is refused; the window must also not have
        // been hidden on the way.
        QVERIFY(window.isVisible());
    }

    void statusControlsStandInTheirPlaces()
    {
        StatusWindowState state;
        StatusWindow window(state);
        checkPlaces(window, std::begin(kStatusPlaces), std::end(kStatusPlaces));
        // The status bar runs along the whole bottom edge.
        const QWidget* bar = window.findChild<QWidget*>(QStringLiteral("Panel1"));
        // QRect::bottom() is the last row inside the rectangle, 240 + 21 − 1 = 260, hence the
        // height less one on the other side.
        QCOMPARE(bar->geometry().bottom(), window.height() - 1);
        QCOMPARE(bar->width(), window.width());
        QCOMPARE(window.findChild<QGroupBox*>(QStringLiteral("GroupBox1"))->title(), qs("アイテム"));
    }

    // The item list reads as one framed box: its top line runs through the title and above the
    // first row of pictures, at either pixel density.
    void itemFrameRunsThroughItsTitleAboveTheFirstRow_data() { test::addPixelRatioRows(); }

    void itemFrameRunsThroughItsTitleAboveTheFirstRow()
    {
        QFETCH(qreal, ratio);
        StatusWindowState state;
        StatusWindow window(state);
        auto* group = control<QGroupBox>(window, "GroupBox1", "window");
        const test::GroupFrameSeen seen(*group, ratio);
        // The comparisons are strict, so a line that only touches the title's first or last row
        // fails, as does a negative titleTop.
        QVERIFY2(seen.titleTop >= 0 && seen.titleTop < seen.lineY && seen.lineY < seen.titleBottom,
                 qPrintable(QStringLiteral("title %1..%2, line %3").arg(seen.titleTop).arg(seen.titleBottom).arg(seen.lineY)));
        // it7 is the topmost picture, at y 10 within the group, so the line must have a smaller y
        // than that.
        QVERIFY2(seen.lineY < control(window, "it7", "GroupBox1")->y(), qPrintable(QString::number(seen.lineY)));
    }

    void statusTextsStartAsLaidOutAndFollowTheState()
    {
        StatusWindowState state;
        StatusWindow window(state);
        window.show();
        for (const TextCase& c : kStatusTexts) {
            auto* label = control<QLabel>(window, c.label, c.parent);
            QVERIFY2(label, c.label);
            QCOMPARE(label->text(), qs(c.initial));
            // A fixed caption has no field to write to, and going on would dereference a null
            // pointer to member.
            if (!c.text)
                continue;
            (state.*c.text).set(c.written);
            // No events are processed between the write and this check, so the label has to take
            // its new text inside set() itself.
            QCOMPARE(label->text(), qs(c.written));
            // The label grows with its text: nothing of it is cut off.
            QVERIFY2(label->width() >= label->sizeHint().width(), c.label);
        }
    }

    void labelsAreReadOutAsTheyShow()
    {
        StatusWindowState state;
        StatusWindow window(state);
        // Two texts are changed after the window is built, so an accessible name fixed at
        // construction would no longer match what the label shows.
        state.Label6.set("コミュニケーター×7");
        state.Label9.set("5秒経過");
        const auto labels = window.findChildren<QLabel*>();
        // Pins the number of rows in kStatusTexts. Without it the loop below would also pass on an
        // empty list.
        QCOMPARE(labels.size(), qsizetype{13});
        for (QLabel* label : labels)
            QCOMPARE(accessibleName(label), label->text());
    }

    void gaugesStartWithTheirRangesAndFollowTheState()
    {
        StatusWindowState state;
        StatusWindow window(state);
        auto* tai = window.findChild<QProgressBar*>(QStringLiteral("tai"));
        auto* pansp = window.findChild<QProgressBar*>(QStringLiteral("pansp"));
        QVERIFY(tai && pansp);
        // Minimum, maximum and value in that order: tai starts full at 50 of 50, pansp empty at 0
        // of 1.
        QCOMPARE((QList<int>{tai->minimum(), tai->maximum(), tai->value()}), (QList<int>{0, 50, 50}));
        QCOMPARE((QList<int>{pansp->minimum(), pansp->maximum(), pansp->value()}), (QList<int>{0, 1, 0}));

        state.tai.setPosition(17);
        QCOMPARE(tai->value(), 17);
        // 98 is beyond the maximum of 50. QProgressBar ignores a value outside its range and would
        // stay at 17, so the position has to be cut to 50 before it reaches the bar.
        state.tai.setPosition(48 + 50);
        QCOMPARE(tai->value(), 50);
        // The maximum goes up first: with the starting maximum of 1, a position of 12 would be cut
        // down.
        state.pansp.setMaximum(2500);
        state.pansp.setPosition(12);
        QCOMPARE(pansp->maximum(), 2500);
        QCOMPARE(pansp->value(), 12);
        // A lower maximum pulls the position down with it.
        state.pansp.setMaximum(5);
        QCOMPARE(pansp->maximum(), 5);
        // QProgressBar resets itself when a new range leaves its value outside, and 12 is above 5;
        // a reset bar with minimum 0 reports −1. Seeing 5 means the lowered position reached the
        // bar as well as the maximum.
        QCOMPARE(pansp->value(), 5);
    }

    void picturesFollowTheirStateAndCarryItemNames()
    {
        StatusWindowState state;
        StatusWindow window(state);
        for (const PictureCase& c : kStatusPictures) {
            auto* picture = control(window, c.name, "GroupBox1");
            QVERIFY2(picture, c.name);
            QCOMPARE(accessibleName(picture), qs(c.accessible));
            QCOMPARE(picture->toolTip(), qs(c.toolTip));
            QVERIFY2(picture->isEnabled(), c.name);
            QCOMPARE(picture->cursor().shape(), Qt::PointingHandCursor);

            (state.*c.state).enabled.set(false);
            (state.*c.state).handCursor.set(false);
            QVERIFY2(!picture->isEnabled(), c.name);
            QCOMPARE(picture->cursor().shape(), Qt::ArrowCursor);
            (state.*c.state).handCursor.set(true);
            // The picture is still disabled at this point, so the cursor follows handCursor alone
            // and not whether the picture can be clicked.
            QCOMPARE(picture->cursor().shape(), Qt::PointingHandCursor);
            (state.*c.state).enabled.set(true);
            QVERIFY2(picture->isEnabled(), c.name);
        }
        // A gauge shows no caption of its own, so it is read out under the wording of the label
        // above it: Label8 for tai, pansu for pansp.
        QCOMPARE(accessibleName(window.findChild<QWidget*>(QStringLiteral("tai"))), qs("体力"));
        QCOMPARE(accessibleName(window.findChild<QWidget*>(QStringLiteral("pansp"))), qs("食べたパンの数"));
    }

    // The status window is never the active one: its pictures' tool tips show while the game's
    // window is.
    void aPicturesToolTipShowsWhileAnotherWindowIsActive()
    {
        StatusWindowState state;
        StatusWindow window(state);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A plain widget takes the part of the game's window; all that matters is that some other
        // window is active. Qt by default shows tool tips only in an active window, so the status
        // window has to ask for them.
        QWidget game;
        game.show();
        QApplication::setActiveWindow(&game);
        QVERIFY(QTest::qWaitForWindowActive(&game));
        auto* net = window.findChild<QWidget*>(QStringLiteral("it1"));
        QTest::mouseMove(net, QPoint(10, 10));
        // A tool tip appears only after a delay of the style's choosing, so this polls for up to
        // three seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 3000);
        QCOMPARE(QToolTip::text(), net->toolTip());
        // Neither the hover nor the tool tip's own window may have taken the activation away.
        QVERIFY(game.isActiveWindow());
    }

    // A window manager that minimises the status window anyway: it comes back, shown as it was, as
    // soon as the game's window is made the active one, and leaves the focus there.
    void aMinimisedStatusWindowComesBackWhenTheGameWindowIsActivated()
    {
        StatusWindowState state;
        StatusWindow status(state);
        status.show();
        QVERIFY(QTest::qWaitForWindowExposed(&status));
        // Neither widget is linked to the status window in any way, so it has to notice the
        // activation of other windows of the application by itself.
        QWidget game;
        QWidget elsewhere;
        for (QWidget* other : {&game, &elsewhere})
            other->show();
        // Another window is made active first so that activating game later is a real change; a
        // window that is already active would bring no activation event.
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        status.setWindowState(Qt::WindowMinimized);
        // Confirms that the minimising took effect. Otherwise the wait below could succeed without
        // anything having been restored.
        QVERIFY(status.isMinimized());
        game.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game));
        QTRY_VERIFY2(!status.isMinimized(), "the status window stayed minimised");
        QVERIFY(status.isVisible());
        QVERIFY(game.isActiveWindow());
    }

    void mainWindowIsFixedWithMinimiseButNoMaximise()
    {
        test::GameFixture fx;
        MainWindow window(fx.game.state, fx.game.runInput());
        QCOMPARE(window.windowTitle(), qs("Crumblet"));
        QCOMPARE(window.pos(), QPoint(209, 144));
        QCOMPARE(window.minimumSize(), QSize(632, 453));
        QCOMPARE(window.maximumSize(), QSize(632, 453));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.size(), QSize(632, 453));

        const Qt::WindowFlags flags = window.windowFlags();
        QCOMPARE(window.windowType(), Qt::Window);
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    }

    void padStandsInTheLowerRightCorner()
    {
        test::GameFixture fx;
        MainWindow window(fx.game.state, fx.game.runInput());
        checkPlaces(window, std::begin(kPadPlaces), std::end(kPadPlaces));
        auto* cgp = window.findChild<QProgressBar*>(QStringLiteral("cgp"));
        // The charge gauge starts empty, with 26 as its full mark.
        QCOMPARE((QList<int>{cgp->minimum(), cgp->maximum(), cgp->value()}), (QList<int>{0, 26, 0}));

        QStringList names;
        for (const char* name : kPadButtons) {
            auto* button = window.findChild<QToolButton*>(QString::fromLatin1(name));
            QVERIFY2(button && button->isEnabled(), name);
            const QString spoken = accessibleName(button);
            QVERIFY2(isJapanese(spoken), qPrintable(QStringLiteral("%1: \"%2\"").arg(name, spoken)));
            names << spoken;
        }
        // Five names must remain once duplicates are gone, so no two buttons are read out alike.
        names.removeDuplicates();
        QCOMPARE(names.size(), qsizetype{5});
    }

    void padFollowsTheState()
    {
        test::GameFixture fx;
        MainWindow window(fx.game.state, fx.game.runInput());
        auto* cgp = window.findChild<QProgressBar*>(QStringLiteral("cgp"));
        fx.game.state.cgp.setPosition(14);
        QCOMPARE(cgp->value(), 14);
        // 28 is outside the bar's range of 0 to 26; handed on as it is, QProgressBar would ignore
        // it and keep showing 14.
        fx.game.state.cgp.setPosition(28); // a full charge shows as a full gauge
        QCOMPARE(cgp->value(), 26);

        for (auto& enabled : fx.game.state.SpeedButtonEnabled)
            enabled.set(false);
        for (const char* name : kPadButtons)
            QVERIFY2(!window.findChild<QToolButton*>(QString::fromLatin1(name))->isEnabled(), name);
    }

    void positionLabelAndDemoPanelLieBeyondThePad()
    {
        test::GameFixture fx;
        MainWindow window(fx.game.state, fx.game.runInput());
        // The label and the demo panel are children of the pad panel but are placed outside its
        // rectangle. Qt clips children to their parent, so they follow the state without being
        // seen.
        auto* pad = control(window, "Panel1", "window");
        auto* label = control<QLabel>(window, "Label6", "Panel1");
        auto* demo = control(window, "Panel4", "Panel1");
        QVERIFY(pad && label && demo);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(label->text(), qs("0,0"));
        fx.game.state.Label6.set("146,324");
        QCOMPARE(label->text(), qs("146,324"));
        // isHidden() tells whether the panel itself is hidden, whereas isVisible(), used below,
        // also needs every ancestor to be shown; that is why the window is shown first.
        QVERIFY(demo->isHidden());
        QCOMPARE(demo->size(), QSize(19, 11));

        fx.game.state.Panel4Visible.set(true);
        QVERIFY(demo->isVisible());
        // The pad's rect() and its children's geometry() are both in the pad's own coordinates, so
        // they can be compared without mapping.
        for (QWidget* w : {static_cast<QWidget*>(label), demo})
            QVERIFY2(!pad->rect().intersects(w->geometry()), qPrintable(w->objectName()));
    }

    // Clicking a tool picture uses its item and refreshes at once; a disabled one takes no click.
    void clickingAToolPictureUsesItsItem()
    {
        test::GameFixture fx;
        fx.create();
        fx.start("1");
        StatusWindow window(fx.status, fx.game.runInput());
        window.show();
        for (int code : {1, 2, 3, 4, 200})
            fx.state.inventory[static_cast<std::size_t>(code)] = 1;
        // The inventory is written directly, so the clock is moved on before the pictures are
        // expected to show the new stock.
        fx.time.advance(1);
        const auto picture = [&window](const char* name) { return window.findChild<QWidget*>(QString::fromLatin1(name)); };
        for (const char* name : {"it1", "it3", "it4", "it6", "it8"}) {
            QVERIFY2(picture(name)->isEnabled(), name);
            QCOMPARE(picture(name)->cursor().shape(), Qt::PointingHandCursor);
        }

        // The tonics add a share of the full 50, as their tool tips say: 10% takes 10 to 15, 50%
        // adds 25 for 40, and 100% would give 90 but stops at 50.
        fx.status.tai.setPosition(10);
        QTest::mouseClick(picture("it4"), Qt::LeftButton);
        QCOMPARE(fx.status.tai.position(), 15);
        QTest::mouseClick(picture("it6"), Qt::LeftButton);
        QCOMPARE(fx.status.tai.position(), 40);
        QTest::mouseClick(picture("it3"), Qt::LeftButton);
        QCOMPARE(fx.status.tai.position(), 50);
        // The last two items leave the gauge alone, so their use is read from netMode and from the
        // interval of Timer2.
        QTest::mouseClick(picture("it1"), Qt::LeftButton);
        QCOMPARE(fx.state.netMode, 10);
        QTest::mouseClick(picture("it8"), Qt::LeftButton);
        QCOMPARE(fx.game.timers.Timer2.interval(), 700);
        // The clock has not moved since the clicks, so the new look must come from the click's own
        // handling and not from a later tick.
        for (const char* name : {"it1", "it3", "it4", "it6", "it8"}) {
            QVERIFY2(!picture(name)->isEnabled(), name); // used up or in use, at once
            QCOMPARE(picture(name)->cursor().shape(), Qt::ArrowCursor);
        }

        // A disabled picture ignores the click.
        fx.status.tai.setPosition(10);
        QTest::mouseClick(picture("it4"), Qt::LeftButton);
        // Had the click been taken, the gauge would have gone from 10 to 15 again.
        QCOMPARE(fx.status.tai.position(), 10);
        QCOMPARE(fx.state.inventory[3], 0);
        // A right click uses nothing either.
        fx.state.inventory[3] = 1;
        // Lets the picture become enabled again for the new item. On a disabled picture the right
        // click would be ignored anyway and the check below would prove nothing.
        fx.time.advance(1);
        QTest::mouseClick(picture("it4"), Qt::RightButton);
        QCOMPARE(fx.state.inventory[3], 1);
    }

    // The state outlives the windows: writes after a window has gone must reach nothing (the
    // sanitizer build runs this too).
    void viewsLetGoOfTheStateWhenTheyAreGone()
    {
        test::GameFixture fx;
        {
            StatusWindow status(fx.status);
            MainWindow main(fx.game.state, fx.game.runInput());
            // Declared last in the block, so it is destroyed first and the ports are detached
            // while the main window still exists.
            const AttachedPorts ports(fx.game.ports, {&main, nullptr, nullptr});
            status.show();
            main.show();
            QVERIFY(QTest::qWaitForWindowExposed(&main));
            QCOMPARE(fx.game.ports.mainWindow, static_cast<MainWindowPort*>(&main));
        }
        QCOMPARE(fx.game.ports.mainWindow, nullptr);
        // From here on, every bound field is written with its widgets already destroyed. A
        // subscription left behind would call into freed memory, which the sanitizer build
        // reports.
        for (const TextCase& c : kStatusTexts)
            if (c.text)
                (fx.status.*c.text).set("後で");
        for (const PictureCase& c : kStatusPictures) {
            (fx.status.*c.state).enabled.set(false);
            (fx.status.*c.state).handCursor.set(false);
        }
        fx.status.tai.setPosition(7);
        fx.status.pansp.setMaximum(9);
        fx.state.cgp.setPosition(12);
        fx.state.Label6.set("1,2");
        fx.state.Panel4Visible.set(true);
        for (auto& enabled : fx.state.SpeedButtonEnabled)
            enabled.set(false);
        // And the game ticks on without a window to present to.
        fx.create();
        fx.start("3");
        fx.time.advance(500);
        // The 7 written to tai above is 14 per cent of 50.
        QCOMPARE(fx.status.Label11.get(), std::string("14"));
    }

    // The window repaints only what each frame changed; what reaches the screen must still be the
    // whole frame, every frame, wherever the pad does not cover it.
    void theScreenShowsEveryFrameWhole()
    {
        test::GameFixture fx;
        MainWindow window(fx.game.state, fx.game.runInput());
        const AttachedPorts ports(fx.game.ports, {&window, nullptr, nullptr});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Starts as the whole client area and loses the rectangle of each visible direct child,
        // which leaves the part where the window's own painting can be seen.
        QRegion sky(window.rect());
        for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                sky -= child->geometry();
        fx.create();
        fx.start("40");
        for (int frame = 0; frame < 30; ++frame) {
            // The player moves with every frame, so each one has changed areas to repaint, both
            // where the face was and where it now is.
            fx.state.c.left += 7;
            fx.written();
            fx.time.advance(100);
            // Lets the pending paint events run; without this the grab could still show the frame
            // before.
            QApplication::processEvents();
            // Reads the pixels from the screen. QWidget::grab() would have the widget paint itself
            // anew and so hide an area that the partial repaint had missed.
            const QImage shown = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
            // Equal sizes mean one screen pixel for each pixel of the frame, so the same x and y
            // can index both images below.
            QCOMPARE(shown.size(), QSize(kClientWidth, kClientHeight));
            const Surface& expected = fx.game.frame.backBuffer();
            // A region iterates as rectangles that do not overlap, so each uncovered pixel is
            // compared once. The alpha byte of the shown pixel is set to ff first, which leaves
            // only the colour to differ.
            for (const QRect& r : sky)
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x)
                        if ((shown.pixel(x, y) | 0xff000000u) != expected.at(x, y))
                            QFAIL(qPrintable(QStringLiteral("frame %1: (%2, %3) shows %4, not %5")
                                                 .arg(frame).arg(x).arg(y)
                                                 .arg(shown.pixel(x, y), 8, 16).arg(expected.at(x, y), 8, 16)));
        }
    }

    void resizeRestartsTheFrameTimer()
    {
        test::GameFixture fx;
        MainWindow window(fx.game.state, fx.game.runInput());
        // Stops halfway through a period, 50 before the tick due at 200, so that a restarted timer
        // can be told from one left running.
        fx.time.advance(150);
        QCOMPARE(fx.game.timers.Timer2.due(), std::int64_t{200});

        // Old and new size are the same: the event alone must restart the timer, whether or not
        // the size changed.
        QResizeEvent resize(window.size(), window.size());
        QApplication::sendEvent(&window, &resize);
        QVERIFY(fx.game.timers.Timer2.enabled());
        // A full 100 counts from the moment of the resize, 150 + 100 = 250, where an untouched
        // timer would still be due at 200.
        QCOMPARE(fx.game.timers.Timer2.due(), fx.time.now() + 100);
    }
};

// Supplies main() with a QApplication and runs the tests. Because the Q_OBJECT class is defined in
// a .cpp file, its moc output has to be included after it or the program would not link.
QTEST_MAIN(WindowsTest)
#include "qt_windows_test.moc"

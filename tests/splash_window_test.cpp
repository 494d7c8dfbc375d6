// The splash window: its look, control by control, and the placing of the windows when it is shown.
#include "game_fixture.h"
#include "main_window.h"
#include "picture_resources.h"
#include "splash_window.h"
#include "status_window.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace crumblet;

namespace {

QString qs(const char* utf8) { return QString::fromUtf8(utf8); }

namespace rgb {
constexpr QRgb white = 0xffffffffu;
constexpr QRgb blue = 0xff0000ffu;
constexpr QRgb grey = 0xff808080u;
constexpr QRgb red = 0xffff0000u;
constexpr QRgb navy = 0xff000080u;
} // namespace rgb

// A control of the splash, from back to front as they are stacked.
struct Control {
    const char* name;
    QRect rect; // width and height −1: fits its text
};

const Control kControls[] = {
    {"Image1", {14, 14, 47, 41}},  {"Label1", {70, 14, -1, -1}},  {"Label2", {66, 10, -1, -1}},
    {"Image2", {186, 52, 247, 66}}, {"Label3", {396, 30, -1, -1}}, {"Label4", {64, 56, -1, -1}},
    {"Label5", {408, 96, -1, -1}}, {"Image3", {266, 26, 27, 19}}, {"Label6", {298, 24, -1, -1}},
    {"Panel1", {6, 46, 455, 5}},
};

struct LabelLook {
    const char* name;
    const char* text; // null: ours, one word
    int pixelSize;
    bool bold, italic;
};

const LabelLook kLabels[] = {
    {"Label1", "Crumblet", 32, true, false},
    {"Label2", "Crumblet", 32, true, false},
    {"Label3", "Version 2.00", 12, false, false},
    {"Label4", "デモストレーションモード", 12, false, false},
    {"Label5", nullptr, 12, false, false},
    {"Label6", "Vorn", 21, true, true},
};

// Where the windows' outer top-left corners go on a screen. Offscreen, a framed window may have a
// frame 2 pixels wide all round; the splash has none.
struct PlacementCase {
    QSize screen;
    int frame;
    QPoint splash, main, status;
};

const PlacementCase kPlacements[] = {
    // Main window 636 × 457 outside, status window 174 wide: 512 − 234, 384 − 238;
    // Round(512 − 318) + 100, Round(155.5) = 156; 294 − 174.
    {{1024, 768}, 2, {278, 146}, {294, 156}, {120, 187}},
    // Too small: the splash's top and the status window's left lie off the screen and stay there.
    // Without frames, as the offscreen platform would pull a frame's client area back on screen:
    // Round(320 − 316) + 100, Round(−26.5) = −26; 104 − 170.
    {{640, 400}, 0, {86, -38}, {104, -26}, {-66, 187}},
};

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

QImage shotOf(QWidget& window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int countIn(const QImage& shot, const QRect& rect, const std::function<bool(QRgb)>& wanted)
{
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            n += wanted(shot.pixel(x, y)) ? 1 : 0;
    return n;
}

std::function<bool(QRgb)> is(QRgb colour)
{
    return [colour](QRgb c) { return c == colour; };
}

// Red text smoothed onto white: full red, the other two channels alike.
bool redInk(QRgb c)
{
    return qRed(c) == 255 && qGreen(c) == qBlue(c) && qGreen(c) < 128;
}

// A picture control shows its picture at its top-left corner, black as the white behind it, and
// nothing of the picture beyond the control, where the white shows instead.
void expectPicture(const QImage& shot, const QRect& control, const char* name, const QRect& coveredByOthers = {})
{
    const QImage picture = resourceImage(QString::fromLatin1(name)).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!picture.isNull(), name);
    int wrong = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint at = control.topLeft() + QPoint(x, y);
            if (coveredByOthers.contains(at))
                continue;
            const QRgb own = picture.pixel(x, y);
            const QRgb want = control.contains(at) && (own & 0xffffffu) != 0 ? own : rgb::white;
            wrong += shot.pixel(at) == want ? 0 : 1;
        }
    }
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1: %2 pixels differ").arg(name).arg(wrong)));
}

// The windows of a run, made in the program's order.
struct Windows {
    test::GameFixture fx;
    MainWindow main{fx.game.state, fx.game.runInput()};
    StatusWindow status{fx.status};
    SplashWindow splash{main, status};
};

} // namespace

class SplashWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the program sets it; the labels without a font of their own follow it.
        QFont::insertSubstitution(qs("ＭＳ Ｐゴシック"), qs("IPAPGothic"));
        QFont font(qs("ＭＳ Ｐゴシック"));
        font.setPixelSize(12);
        QApplication::setFont(font);
    }

    void isABorderlessWhiteWindowAlwaysOnTop()
    {
        Windows w;
        QCOMPARE(w.splash.objectName(), QStringLiteral("Form4"));
        QVERIFY(w.splash.isHidden());
        QCOMPARE(w.splash.pos(), QPoint(314, 262));
        QCOMPARE(w.splash.minimumSize(), QSize(468, 119));
        QCOMPARE(w.splash.maximumSize(), QSize(468, 119));
        const Qt::WindowFlags flags = w.splash.windowFlags();
        QCOMPARE(w.splash.windowType(), Qt::Window);
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));

        const QImage shot = shotOf(w.splash);
        QCOMPARE(shot.size(), QSize(468, 119));
        for (const QPoint corner : {QPoint(0, 0), QPoint(467, 0), QPoint(0, 118), QPoint(467, 118)})
            QCOMPARE(shot.pixel(corner), rgb::white);
    }

    void controlsStandInTheirPlacesFromBackToFront()
    {
        Windows w;
        QStringList stacked;
        for (QObject* child : w.splash.children())
            if (child->isWidgetType())
                stacked << child->objectName();
        QStringList expected;
        for (const Control& c : kControls)
            expected << QString::fromLatin1(c.name);
        QCOMPARE(stacked, expected);

        for (const Control& c : kControls) {
            auto* control = w.splash.findChild<QWidget*>(QString::fromLatin1(c.name));
            QVERIFY2(control && control->parentWidget() == &w.splash, c.name);
            if (c.rect.width() >= 0) {
                QCOMPARE(control->geometry(), c.rect);
            } else {
                QCOMPARE(control->pos(), c.rect.topLeft());
                QCOMPARE(control->size(), control->sizeHint()); // fits its text
            }
        }
    }

    void labelsShowTheirTextsInTheirFonts()
    {
        Windows w;
        for (const LabelLook& l : kLabels) {
            auto* label = w.splash.findChild<QLabel*>(QString::fromLatin1(l.name));
            QVERIFY2(label, l.name);
            if (l.text) {
                QCOMPARE(label->text(), qs(l.text));
            } else {
                QVERIFY2(!label->text().isEmpty() && !label->text().contains(QLatin1Char(' ')), l.name);
            }
            QCOMPARE(accessibleName(label), label->text());
            const QFont font = label->font();
            QCOMPARE(font.family(), QApplication::font().family());
            QCOMPARE(font.pixelSize(), l.pixelSize);
            QCOMPARE(font.bold(), l.bold);
            QCOMPARE(font.italic(), l.italic);
        }
    }

    void picturesAreDrawnClippedAndNamedInJapanese()
    {
        Windows w;
        const QImage shot = shotOf(w.splash);
        expectPicture(shot, {14, 14, 47, 41}, "p2");
        expectPicture(shot, {266, 26, 27, 19}, "bread"); // 28 × 20, one column and row cut off
        const QRect caption = w.splash.findChild<QWidget*>(QStringLiteral("Label5"))->geometry();
        expectPicture(shot, {186, 52, 247, 66}, "logo", caption);

        const QString names[] = {accessibleName(w.splash.findChild<QWidget*>(QStringLiteral("Image1"))),
                                 accessibleName(w.splash.findChild<QWidget*>(QStringLiteral("Image2"))),
                                 accessibleName(w.splash.findChild<QWidget*>(QStringLiteral("Image3")))};
        for (const QString& name : names)
            QVERIFY2(std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() >= 0x3000; }),
                     qPrintable(name));
        QCOMPARE(names[2], qs("パン"));
    }

    void titleIsBlueOverItsGreyShadowAndTheRuleIsPlainNavy()
    {
        Windows w;
        const QImage shot = shotOf(w.splash);
        const QRect title = w.splash.findChild<QWidget*>(QStringLiteral("Label2"))->geometry();
        const QRect shadow = w.splash.findChild<QWidget*>(QStringLiteral("Label1"))->geometry();
        QVERIFY(countIn(shot, shadow, is(rgb::grey)) > 100);
        // The grey title is the blue one 4 px right and down: behind every solid blue point lies
        // grey, or the blue title itself, never the white background.
        int solid = 0;
        int bare = 0;
        for (int y = title.top(); y <= title.bottom(); ++y) {
            for (int x = title.left(); x <= title.right(); ++x) {
                if (shot.pixel(x, y) != rgb::blue)
                    continue;
                ++solid;
                bare += shot.pixel(x + 4, y + 4) == rgb::white ? 1 : 0;
            }
        }
        QVERIFY(solid > 100);
        QCOMPARE(bare, 0);

        const QRect edition = w.splash.findChild<QWidget*>(QStringLiteral("Label6"))->geometry();
        QVERIFY(countIn(shot, edition, is(rgb::red)) > 30);
        const QRect rule(6, 46, 455, 5);
        QCOMPARE(countIn(shot, rule, is(rgb::navy)), rule.width() * rule.height());
        const auto dark = [](QRgb c) { return qGray(c) < 80; };
        for (const char* name : {"Label3", "Label5"})
            QVERIFY2(countIn(shot, w.splash.findChild<QWidget*>(QString::fromLatin1(name))->geometry(), dark) > 10, name);
    }

    void demonstrationLineShowsInRedOnlyWhenAsked()
    {
        Windows w;
        auto* line = w.splash.findChild<QWidget*>(QStringLiteral("Label4"));
        QVERIFY(line->isHidden());
        const QRect place = line->geometry();
        QCOMPARE(countIn(shotOf(w.splash), place, redInk), 0);

        w.splash.showDemonstrationLine();
        QVERIFY(!line->isHidden());
        QVERIFY(countIn(shotOf(w.splash), place, redInk) > 10);
    }

    // Run on each screen of the table, one offscreen configuration per run.
    void showingPlacesTheWindowsByTheirOuterEdges()
    {
        const QSize screen = QGuiApplication::primaryScreen()->size();
        const auto it = std::find_if(std::begin(kPlacements), std::end(kPlacements),
                                     [&](const PlacementCase& c) { return c.screen == screen; });
        QVERIFY2(it != std::end(kPlacements),
                 qPrintable(QStringLiteral("no placement known for a %1 × %2 screen").arg(screen.width()).arg(screen.height())));

        Windows w;
        w.splash.show();
        QVERIFY(QTest::qWaitForWindowActive(&w.splash));
        QCOMPARE(w.splash.frameGeometry(), QRect(it->splash, QSize(468, 119)));
        // Placed while still hidden, by their outer edges.
        QVERIFY(w.main.isHidden() && w.status.isHidden());
        const QMargins frame(it->frame, it->frame, it->frame, it->frame);
        QCOMPARE(w.main.frameGeometry(), QRect(it->main, QSize(632, 453).grownBy(frame)));
        QCOMPARE(w.status.frameGeometry(), QRect(it->status, QSize(170, 261).grownBy(frame)));

        // Shown later, they appear where they were put, side by side.
        w.splash.hide();
        w.status.show();
        w.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.main));
        QCOMPARE(w.main.frameGeometry().topLeft(), it->main);
        QCOMPARE(w.status.frameGeometry().topLeft(), it->status);
        QCOMPARE(w.status.frameGeometry().right() + 1, w.main.frameGeometry().left());
    }
};

QTEST_MAIN(SplashWindowTest)
#include "splash_window_test.moc"

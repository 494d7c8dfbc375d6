// The game in English: the rules' texts by their patterns, and every window and box shown whole, in
// English and in Japanese, at the run's device pixel ratio (1, and 2 under QT_SCALE_FACTOR=2).
#include "game_fixture.h"
#include "game_texts.h"
#include "item_codes.h"
#include "key_focus_guard.h"
#include "levels.h"
#include "main_window.h"
#include "picture_file.h"
#include "platform.h"
#include "qt_dialogs.h"
#include "qt_time.h"
#include "qt_wait.h"
#include "shop_window.h"
#include "shown_texts.h"
#include "splash_window.h"
#include "status_window.h"
#include "temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

Q_DECLARE_METATYPE(crumblet::Text)

using namespace crumblet;
using test::isJapanese;

namespace {

// The English translation, installed for as long as it lives.
class English {
public:
    English()
    {
        if (translator_.load(QStringLiteral(":/i18n/crumblet_en.qm")))
            installed_ = QCoreApplication::installTranslator(&translator_);
    }
    ~English() { QCoreApplication::removeTranslator(&translator_); }
    English(const English&) = delete;
    English& operator=(const English&) = delete;
    bool installed() const { return installed_; }

private:
    QTranslator translator_;
    bool installed_ = false;
};

void addLanguageRows()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Japanese") << false;
    QTest::newRow("English") << true;
}

// The Japanese string literals of a source file, comments left out.
QStringList japaneseLiterals(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("(cannot read %1)").arg(path)};
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    QStringList found;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype comment = line.indexOf(QLatin1String("//"));
        for (auto it = literal.globalMatch(line); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (comment >= 0 && comment < m.capturedStart())
                break;
            QString text = m.captured(1);
            text.replace(QLatin1String("\\\""), QLatin1String("\""));
            if (isJapanese(text))
                found << text;
        }
    }
    return found;
}

// A control cut off by its parent, or by the bevel of a framed parent, names itself here.
QString cutOff(const QWidget& w)
{
    const QWidget* parent = w.parentWidget();
    const auto* frame = qobject_cast<const QFrame*>(parent);
    const QRect room = frame && frame->frameShape() != QFrame::NoFrame ? frame->contentsRect() : parent->rect();
    if (!room.contains(w.geometry()))
        return QStringLiteral("%1 at %2,%3 %4x%5 is cut by %6")
            .arg(w.objectName())
            .arg(w.x()).arg(w.y()).arg(w.width()).arg(w.height())
            .arg(parent->objectName());
    return {};
}

// Every text of the window whole: each label and button as large as its text asks, each group's
// title within its frame, and each control within its parent. Returns what is cut.
QStringList cutTexts(const QWidget& window)
{
    QStringList cut;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // One that lies wholly outside its parent is kept out of sight on purpose.
        if (!w->isVisibleTo(&window) || !w->parentWidget()->rect().intersects(w->geometry()))
            continue;
        QSize needed(0, 0);
        const auto* label = qobject_cast<const QLabel*>(w);
        const auto* button = qobject_cast<const QAbstractButton*>(w);
        if ((label && !label->text().isEmpty()) || (button && !button->text().isEmpty()))
            needed = w->sizeHint();
        if (label && label->wordWrap()) // as tall as its lines at the width it has
            needed = {0, label->heightForWidth(label->width())};
        if (const auto* group = qobject_cast<const QGroupBox*>(w))
            needed = {group->fontMetrics().horizontalAdvance(group->title()) + 12, 0};
        if (needed.width() > w->width() || needed.height() > w->height())
            cut << QStringLiteral("%1 needs %2x%3, has %4x%5")
                       .arg(w->objectName())
                       .arg(needed.width()).arg(needed.height()).arg(w->width()).arg(w->height());
        if (const QString c = cutOff(*w); !c.isEmpty())
            cut << c;
    }
    return cut;
}

// The texts that are in Japanese still.
QStringList untranslated(const QWidget& window)
{
    QStringList japanese;
    for (const QString& text : test::shownTexts(window))
        if (isJapanese(text))
            japanese << text;
    return japanese;
}

// Fails the test with the list's lines unless it is empty.
#define EXPECT_NONE(list)                                                                                    \
    do {                                                                                                     \
        const QStringList found = (list);                                                                    \
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));                               \
    } while (false)

qreal runRatio() { return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble(); }

// The texts below are taken from the rules as they run, never composed here: a pattern changed in
// the rules shows in these tests.

// The item counts as the status window shows them, each count as given.
StatusWindowState& itemCounts(test::GameFixture& fx, const std::map<int, int>& counts)
{
    for (const auto& [code, count] : counts)
        fx.state.inventory[static_cast<std::size_t>(code)] = count;
    fx.game.items.Timer4Timer();
    return fx.status;
}

// The boxes a game opens: its start-level prompt, and the refusal of a communicator used at full
// stamina.
test::FakeDialogs::Shown promptBox()
{
    test::GameFixture fx;
    fx.create();
    fx.start("24");
    return fx.dialogs.shown.at(0);
}
test::FakeDialogs::Shown refusalBox()
{
    test::GameFixture fx;
    fx.create();
    fx.start("24");
    fx.state.inventory[static_cast<std::size_t>(item::Communicator)] = 1;
    fx.time.advance(2000);
    fx.game.handle([&] { fx.game.items.ToolButton2Click(); });
    return fx.dialogs.shown.back();
}

// The picture file's refusal of a file as the game reads it, by its name in the current folder:
// `make` puts it in a folder of its own, which is the current one while it is read.
Text pictureRefusal(const std::string& name, const std::function<void(const std::filesystem::path&)>& make)
{
    const test::TempFolder folder;
    make(folder.path() / name);
    const QString current = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(folder.path().string()));
    const PictureLoad load = readBitmapFile(name);
    QDir::setCurrent(current);
    return load.error;
}
void aFolder(const std::filesystem::path& at) { std::filesystem::create_directory(at); }
void anEmptyFile(const std::filesystem::path& at) { std::ofstream(at).flush(); }
void aTooLargeBitmap(const std::filesystem::path& at)
{
    std::filesystem::copy_file(CRUMBLET_SOURCE_DIR "/tests/bitmaps/bad/declared_60000x60000.bmp", at);
}

// A pattern the rules do not have.
Text foreignPattern(const char* source) { return Text(gameText("GameText", source)); }

// The longest texts a game shows in the status window, as the rules write them. Only the eaten
// count is kept short: as the layout has it, a count of tens of a level in the thousands runs past
// the window's right edge, in either language.
StatusWindowState& writeLongStatusTexts(test::GameFixture& fx)
{
    StatusWindowState& s = itemCounts(fx, {{item::Diamond, 999}, {item::Coin, 999}, {item::PowerUp2, 999},
                                           {item::Slow, 999}, {item::PowerUp, 999}, {item::Communicator, 999},
                                           {item::Net, 999}});
    s.lebel.set(StatusWindowState::levelText(Text::number(2500)));
    s.showElapsedSeconds(9999);
    s.Label10.set("9/250");
    return s;
}

// One of the game's boxes as it opens, read and closed by the test.
struct BoxCase {
    const char* name;
    std::function<void(QtDialogs&)> open;
};

const BoxCase kBoxes[] = {
    {"prompt",
     [](QtDialogs& d) {
         const test::FakeDialogs::Shown box = promptBox();
         d.inputBox(box.composedCaption, box.composedText, box.maxLength);
     }},
    {"refusal",
     [](QtDialogs& d) {
         const test::FakeDialogs::Shown box = refusalBox();
         d.messageBox(box.composedText, box.composedCaption, box.icon);
     }},
    {"level clear", [](QtDialogs& d) { d.messageBox(Levels::clearText(7), Levels::clearCaption(7), BoxIcon::Information); }},
    {"level clear with a bonus",
     [](QtDialogs& d) { d.messageBox(Levels::clearText(2500), Levels::clearCaption(2500), BoxIcon::Information); }},
    {"error", [](QtDialogs& d) { d.errorReport(pictureRefusal("bimg.bmp", aTooLargeBitmap)); }},
};

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("Crumblet"));
        useGameFont();
        QCOMPARE(qApp->devicePixelRatio(), runRatio());
    }

    void composedTexts_data()
    {
        QTest::addColumn<Text>("text");
        QTest::addColumn<QString>("japanese");
        QTest::addColumn<QString>("english");
        const auto row = [](const char* name, const Text& text, const char* japanese, const char* english) {
            QTest::newRow(name) << text << QString::fromUtf8(japanese) << QString::fromUtf8(english);
        };
        StatusWindowState status;
        status.showElapsedSeconds(1234);
        test::GameFixture fx;
        const StatusWindowState& counts =
            itemCounts(fx, {{item::Diamond, 12}, {item::Coin, 3}, {item::PowerUp2, -1}, {item::Slow, 5},
                            {item::PowerUp, 40}, {item::Communicator, 7}, {item::Net, 2}});
        row("level", StatusWindowState::levelText(Text::number(40)), "レベル：40", "Level: 40");
        row("level at start", status.lebel.get(), "レベル：0000", "Level: 0000");
        row("clock", status.Label9.get(), "1234秒経過", "1234 sec");
        row("diamonds", counts.Label1.get(), "ダイヤモンド×12", "Diamond ×12");
        row("coins", counts.Label2.get(), "コイン×3", "Coin ×3");
        row("power-ups II", counts.Label3.get(), "パワーアップⅡ×-1", "Power-up II ×-1");
        row("slows", counts.Label4.get(), "スロー×5", "Slow ×5");
        row("power-ups", counts.Label5.get(), "パワーアップ×40", "Power-up ×40");
        row("communicators", counts.Label6.get(), "コミュニケーター×7", "Communicator ×7");
        row("nets", counts.Label7.get(), "網×2", "Net ×2");
        row("count at start", status.Label1.get(), "×0", "×0");
        row("eaten", Text("12/2500"), "12/2500", "12/2500");
        row("level-clear caption", Levels::clearCaption(7), "レベル7クリア!!", "Level 7 cleared!!");
        row("level-clear text", Levels::clearText(7), "レベル7クリア!!  ", "Level 7 cleared!!  ");
        row("level-clear text with a bonus", Levels::clearText(100), "レベル100クリア!!  ボーナス2コイン!!",
            "Level 100 cleared!!  Bonus coins: 2!!");
        row("refusal", refusalBox().composedText, "体力が100なので実行できません。",
            "Stamina is at 100: this cannot be used now.");
        row("prompt", promptBox().composedText, "開始レベルを入力してください(1-2500)：",
            "Enter the level to start at (1-2500):");
        row("picture error", pictureRefusal("bimg.bmp", aTooLargeBitmap),
            "画像ファイル \"bimg.bmp\" を開けません: 大きすぎます (60000 × 60000 ピクセル)。",
            "Cannot open the picture file \"bimg.bmp\": It is too large (60000 × 60000 pixels).");
        row("picture error naming a placeholder", pictureRefusal("50%2", aFolder),
            "画像ファイル \"50%2\" を開けません: フォルダです。", "Cannot open the picture file \"50%2\": It is a folder.");
        row("unknown text", foreignPattern("見知らぬ文"), "見知らぬ文", "見知らぬ文");
        row("a pattern without its number", Text("レベル："), "レベル：", "レベル：");
        // An argument is shown as it stands, whatever it looks like.
        row("picture error naming a count", pictureRefusal("網×5", aFolder),
            "画像ファイル \"網×5\" を開けません: フォルダです。", "Cannot open the picture file \"網×5\": It is a folder.");
        row("picture error naming a level clear", pictureRefusal("レベル7クリア!!", anEmptyFile),
            "画像ファイル \"レベル7クリア!!\" を開けません: ビットマップとして読み込めません。",
            "Cannot open the picture file \"レベル7クリア!!\": It cannot be read as a bitmap.");
        row("level shown as a count", StatusWindowState::levelText("網×5"), "レベル：網×5", "Level: 網×5");
    }

    // The rules' texts in English, their arguments shown as they stand; a pattern the translator
    // does not know shown as it stands.
    void composedTexts()
    {
        QFETCH(Text, text);
        QFETCH(QString, japanese);
        QFETCH(QString, english);
        QCOMPARE(QString::fromStdString(text.japanese()), japanese); // what the state and the recordings hold
        QCOMPARE(shownText(text), japanese); // no translation installed: the game's own
        English en;
        QVERIFY(en.installed());
        QCOMPARE(shownText(text), english);
    }

    // Every Japanese text in the rules' sources, and in the picture file's refusals they report,
    // is a pattern marked for the translator, and each pattern has its English.
    void everyTextTheRulesCanWriteHasEnglish()
    {
        English en;
        QVERIFY(en.installed());
        QStringList literals, patterns;
        QStringList sources;
        const QDir game(QStringLiteral(CRUMBLET_SOURCE_DIR "/game"));
        for (const QString& name : game.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files))
            sources << game.filePath(name);
        sources << QStringLiteral(CRUMBLET_SOURCE_DIR "/app/picture_file.cpp");
        static const QRegularExpression marked(QStringLiteral("gameText\\(\"GameText\", \"((?:[^\"\\\\]|\\\\.)*)\"\\)"));
        for (const QString& path : sources) {
            literals << japaneseLiterals(path);
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            for (auto it = marked.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();)
                patterns << it.next().captured(1).replace(QLatin1String("\\\""), QLatin1String("\""));
        }
        QVERIFY2(literals.size() >= 30, qPrintable(literals.join(QLatin1Char('\n'))));

        QStringList unmarked;
        for (const QString& text : literals)
            if (!patterns.contains(text))
                unmarked << text;
        EXPECT_NONE(unmarked);
        for (const QString& pattern : patterns)
            QVERIFY2(!isJapanese(QCoreApplication::translate("GameText", pattern.toUtf8().constData())), qPrintable(pattern));
    }

    // A game's status window and boxes as the rules write them, read in English.
    void aGameReadsInEnglish()
    {
        English en;
        QVERIFY(en.installed());
        test::GameFixture fx;
        fx.create();
        fx.start("24");
        StatusWindow window(fx.status, fx.game.runInput());
        fx.state.inventory[static_cast<std::size_t>(item::Communicator)] = 1;
        fx.time.advance(2000);
        fx.game.handle([&] { fx.game.items.ToolButton2Click(); }); // refused at full stamina
        fx.game.levels.clear();
        fx.time.advance(1000);
        EXPECT_NONE(untranslated(window));
        QStringList boxes;
        for (const auto& box : fx.dialogs.shown)
            boxes << shownText(box.composedCaption) << shownText(box.composedText);
        QCOMPARE(boxes, (QStringList{QStringLiteral("Start level"), QStringLiteral("Enter the level to start at (1-2500):"),
                                     QStringLiteral("ERROR"), QStringLiteral("Stamina is at 100: this cannot be used now."),
                                     QStringLiteral("Level 24 cleared!!"), QStringLiteral("Level 24 cleared!!  ")}));
    }

    void everyWindowShowsEveryTextWhole_data() { addLanguageRows(); }

    void everyWindowShowsEveryTextWhole()
    {
        QFETCH(bool, english);
        std::optional<English> en;
        if (english) {
            en.emplace();
            QVERIFY(en->installed());
        }
        test::GameFixture fx;
        writeLongStatusTexts(fx);
        MainWindow main(fx.state, fx.game.runInput());
        StatusWindow status(fx.status, fx.game.runInput());
        ShopWindow shop(fx.game.shop.window, fx.game.runInput());
        SplashWindow splash(main, status);
        splash.showDemonstrationLine();
        for (QWidget* window : {static_cast<QWidget*>(&main), static_cast<QWidget*>(&status),
                                static_cast<QWidget*>(&shop), static_cast<QWidget*>(&splash)}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QCOMPARE(window->devicePixelRatio(), runRatio());
            EXPECT_NONE(cutTexts(*window));
            if (english)
                EXPECT_NONE(untranslated(*window));
        }
    }

    // The level and clock panels along the status window's bottom edge show their sunken bevels
    // whole: the light line along each one's bottom lies inside the window.
    void statusPanelsShowTheirBevelsWhole_data() { addLanguageRows(); }

    void statusPanelsShowTheirBevelsWhole()
    {
        QFETCH(bool, english);
        std::optional<English> en;
        if (english)
            en.emplace();
        test::GameFixture fx;
        StatusWindow window(writeLongStatusTexts(fx));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shown = window.grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        QCOMPARE(ratio, runRatio());
        const QColor light = window.palette().color(QPalette::Light);
        for (const char* name : {"Panel2", "Panel3"}) {
            const auto* panel = window.findChild<QFrame*>(QString::fromLatin1(name));
            QVERIFY(panel);
            const QRect r(panel->mapTo(&window, QPoint(0, 0)), panel->size());
            QVERIFY2(window.rect().contains(r), name);
            // The bottom line, in the window's pixels: every pixel of its middle half is light.
            const int y = static_cast<int>((r.bottom() + 1) * ratio) - 1;
            QVERIFY2(y < shown.height(), name);
            for (int x = static_cast<int>((r.left() + r.width() / 4) * ratio); x < (r.right() - r.width() / 4) * ratio; ++x)
                QVERIFY2(shown.pixelColor(x, y) == light,
                         qPrintable(QStringLiteral("%1: (%2, %3) is %4").arg(name).arg(x).arg(y).arg(shown.pixelColor(x, y).name())));
        }
    }

    void everyBoxShowsEveryTextWhole_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("box");
        for (bool english : {false, true})
            for (int i = 0; i < static_cast<int>(std::size(kBoxes)); ++i)
                QTest::addRow("%s, %s", english ? "English" : "Japanese", kBoxes[i].name) << english << i;
    }

    void everyBoxShowsEveryTextWhole()
    {
        QFETCH(bool, english);
        QFETCH(int, box);
        std::optional<English> en;
        if (english) {
            en.emplace();
            QVERIFY(en->installed());
        }
        QtClock clock;
        Scheduler scheduler(clock);
        KeyFocusGuard keys;
        QtDialogs dialogs(scheduler, keys);
        QStringList cut, japanese, buttons;
        QString title;
        int width = 0;
        QTimer::singleShot(100, [&] {
            QWidget* open = test::openBox();
            if (!open)
                return;
            QVERIFY(QTest::qWaitForWindowExposed(open));
            cut = cutTexts(*open);
            japanese = untranslated(*open);
            title = open->windowTitle();
            width = open->width();
            for (const QAbstractButton* b : open->findChildren<QAbstractButton*>())
                buttons << b->text().remove(QLatin1Char('&'));
            open->close();
        });
        kBoxes[box].open(dialogs);
        QVERIFY(!title.isEmpty());
        EXPECT_NONE(cut);
        if (english)
            EXPECT_NONE(japanese);
        // The caption shows whole in a bold title beside a window manager's icon and buttons, in the
        // game's font and in the desktop's title font.
        for (QFont bold : {QApplication::font(), QFontDatabase::systemFont(QFontDatabase::TitleFont)}) {
            bold.setBold(true);
            QVERIFY2(width >= QFontMetrics(bold).horizontalAdvance(title) + 4 * 24,
                     qPrintable(QStringLiteral("%1 in %2").arg(title, bold.toString())));
        }
        buttons.sort();
        const QString cancel = english ? QStringLiteral("Cancel") : QString::fromUtf8("キャンセル");
        QStringList expected{QStringLiteral("OK")};
        if (box == 0)
            expected << cancel;
        expected.sort();
        QCOMPARE(buttons, expected);
    }
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"

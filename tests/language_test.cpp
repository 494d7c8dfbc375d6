// The game's language chosen from the system's UI languages, run once per environment (LANG,
// LANGUAGE): English where they ask for it, and otherwise every text exactly as the game writes it
// in Japanese. CRUMBLET_EXPECTED_LANGUAGE says which ("en" or "ja").
#include "game_fixture.h"
#include "game_texts.h"
#include "item_codes.h"
#include "language.h"
#include "main_window.h"
#include "shop_window.h"
#include "shown_texts.h"
#include "splash_window.h"
#include "status_window.h"

#include <QtTest>

using namespace crumblet;

namespace {

// Everything the windows show and the rules' texts as the windows would show them.
QStringList everyText()
{
    test::GameFixture fx;
    fx.create();
    fx.start("40"); // the start-level prompt
    fx.state.inventory[static_cast<std::size_t>(item::Communicator)] = 5;
    fx.time.advance(1000);
    fx.game.handle([&] { fx.game.items.ToolButton2Click(); }); // refused at full stamina
    fx.game.levels.clear();
    MainWindow main(fx.state, fx.game.runInput());
    StatusWindow status(fx.status, fx.game.runInput());
    ShopWindow shop(fx.game.shop.window, fx.game.runInput());
    SplashWindow splash(main, status);
    splash.showDemonstrationLine();
    QStringList texts;
    for (const QWidget* window : {static_cast<QWidget*>(&main), static_cast<QWidget*>(&status),
                                  static_cast<QWidget*>(&shop), static_cast<QWidget*>(&splash)})
        texts << test::shownTexts(*window);
    for (const auto& box : fx.dialogs.shown) // the prompt, the refusal, the level clear with its bonus
        texts << shownText(box.composedCaption) << shownText(box.composedText);
    texts << QCoreApplication::translate("Boxes", "キャンセル");
    return texts;
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void theSystemsLanguagesChooseTheGamesLanguage()
    {
        const QString expected = qEnvironmentVariable("CRUMBLET_EXPECTED_LANGUAGE");
        QVERIFY2(expected == QLatin1String("en") || expected == QLatin1String("ja"), "CRUMBLET_EXPECTED_LANGUAGE");
        const QStringList japanese = everyText(); // nothing installed yet: the game's own texts
        useSystemLanguage();
        const QStringList shown = everyText();
        qInfo() << "UI languages:" << QLocale().uiLanguages();
        if (expected == QLatin1String("ja")) {
            QCOMPARE(shown, japanese);
            return;
        }
        QCOMPARE(shown.size(), japanese.size());
        for (const QString& text : shown)
            QVERIFY2(!test::isJapanese(text), qPrintable(text));
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"

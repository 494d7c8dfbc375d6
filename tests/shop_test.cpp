// The shop's refresh and purchases.
#include "case_names.h"
#include "game_fixture.h"
#include "item_codes.h"

#include <gtest/gtest.h>

namespace crumblet::test {
namespace {

// Drives the shop through its click handlers on a game started at level 1, and reads the result
// from the inventory and from the shop's shown state. Tests write the inventory directly, which
// leaves the enabled flags and the selected payment as they were until a refresh, and several
// cases depend on that gap. A purchase takes one unit of the selected payment, credits one item
// for a coin or ten for a diamond, and then refreshes the shop.
struct ShopTest : GameFixture, ::testing::Test {
    ShopTest()
    {
        create();
        start("1");
    }
    // Returns a reference, so the same call sets up a count and reads it back; the code is used as
    // an index unchecked.
    int& count(int code) { return state.inventory[static_cast<std::size_t>(code)]; }
    ShopState& shown = game.shop.window;
};

// The counts and the payment selected before are the input; the three flags and the payment after
// are what the refresh must leave.
struct Refresh {
    int coins, diamonds;
    Payment before;
    bool gold, dia, goods;
    Payment after;
};

void PrintTo(const Refresh& r, std::ostream* os)
{
    *os << r.coins << " coins, " << r.diamonds << " diamonds, " << (r.before == Payment::dia ? "dia" : "gold") << " chosen";
}

class ShopRefresh : public ShopTest, public ::testing::WithParamInterface<Refresh> {};

TEST_P(ShopRefresh, EnablesWhatCanPayAndSelectsWhatIsLeft)
{
    const Refresh& r = GetParam();
    count(item::Coin) = r.coins;
    count(item::Diamond) = r.diamonds;
    // Selected before the refresh, since the refresh keeps a choice that can still pay and moves
    // one that cannot: with 0 coins and 4 diamonds, gold becomes dia.
    game.shop.select(r.before);
    game.shop.refresh();
    EXPECT_EQ(shown.goldEnabled.get(), r.gold);
    EXPECT_EQ(shown.diaEnabled.get(), r.dia);
    EXPECT_EQ(shown.goodsEnabled.get(), r.goods);
    EXPECT_EQ(shown.selected.get(), r.after);
}

// With neither payment left the selection falls back to gold although gold is disabled, and a
// count of -1 disables like 0.
INSTANTIATE_TEST_SUITE_P(Counts, ShopRefresh,
                         ::testing::Values(Refresh{3, 2, Payment::dia, true, true, true, Payment::dia},
                                           Refresh{3, 2, Payment::gold, true, true, true, Payment::gold},
                                           Refresh{1, 0, Payment::dia, true, false, true, Payment::gold},
                                           Refresh{0, 4, Payment::gold, false, true, true, Payment::dia},
                                           Refresh{0, 0, Payment::dia, false, false, false, Payment::gold},
                                           Refresh{-1, -1, Payment::gold, false, false, false, Payment::gold}),
                         PrintedName());

TEST_F(ShopTest, ACoinBuysOneItem)
{
    count(item::Coin) = 3;
    game.statusRules.it5Click();
    EXPECT_EQ(shown.selected.get(), Payment::gold);
    EXPECT_FALSE(shown.diaEnabled.get());
    game.shop.amiClick();
    EXPECT_EQ(count(item::Coin), 2);
    EXPECT_EQ(count(item::Net), 1);
}

TEST_F(ShopTest, ADiamondBuysTenItems)
{
    count(item::Diamond) = 2;
    game.statusRules.it7Click();
    EXPECT_FALSE(shown.goldEnabled.get());
    EXPECT_EQ(shown.selected.get(), Payment::dia);
    game.shop.comClick();
    EXPECT_EQ(count(item::Diamond), 1);
    EXPECT_EQ(count(item::Communicator), 10);
}

TEST_F(ShopTest, EachGoodsButtonCreditsItsOwnItem)
{
    // Ten coins less five purchases leave 5, and a count of exactly 1 for each item shows that no
    // button credits another's.
    count(item::Coin) = 10;
    game.shop.refresh();
    game.shop.amiClick();
    game.shop.comClick();
    game.shop.pwClick();
    game.shop.pw2Click();
    game.shop.slowClick();
    for (int code : {item::Net, item::Communicator, item::PowerUp, item::PowerUp2, item::Slow})
        EXPECT_EQ(count(code), 1) << code;
    EXPECT_EQ(count(item::Coin), 5);
}

// The coin buys 1 and the refresh moves the selection to the diamond, which buys 10 more, hence
// 11; the third click finds nothing to pay with and changes nothing.
TEST_F(ShopTest, TheLastCoinLeavesTheDiamondsToPayWith)
{
    count(item::Coin) = 1;
    count(item::Diamond) = 1;
    game.statusRules.it5Click();
    game.shop.pwClick();
    EXPECT_FALSE(shown.goldEnabled.get());
    EXPECT_EQ(shown.selected.get(), Payment::dia);
    game.shop.pwClick();
    EXPECT_EQ(count(item::PowerUp), 11);
    EXPECT_EQ(count(item::Diamond), 0);
    // Nothing left to pay with: all goods disabled, the coin selected.
    EXPECT_FALSE(shown.goodsEnabled.get());
    EXPECT_EQ(shown.selected.get(), Payment::gold);
    game.shop.pwClick();
    EXPECT_EQ(count(item::PowerUp), 11);
}

TEST_F(ShopTest, TheDiamondChosenWithBothEnabledPays)
{
    count(item::Coin) = 5;
    count(item::Diamond) = 5;
    game.statusRules.it5Click();
    // Opening through it5Click selected the coin, so the diamond has to be chosen explicitly
    // afterwards.
    game.shop.select(Payment::dia);
    game.shop.pw2Click();
    EXPECT_EQ(count(item::Diamond), 4);
    EXPECT_EQ(count(item::Coin), 5);
    EXPECT_EQ(count(item::PowerUp2), 10);
}

TEST_F(ShopTest, BoughtSlowItemsAreTheOnesTheSlowToolSpends)
{
    count(item::Coin) = 1;
    game.statusRules.it5Click();
    game.shop.slowClick();
    EXPECT_EQ(count(item::Slow), 1);
    // The label and the tool's enabled state are read only after the clock has moved on, not
    // straight after the purchase.
    time.advance(1);
    EXPECT_EQ(status.Label4.get().japanese(), "スロー×1");
    EXPECT_TRUE(status.it8.enabled.get());
    game.statusRules.it8Click();
    EXPECT_EQ(count(item::Slow), 0);
    EXPECT_EQ(game.timers.Timer2.interval(), 700);
}

// The enabled states change only at a refresh: a coin lost to a stun's end while the shop is open
// can still pay once, leaving -1.
TEST_F(ShopTest, AStaleCoinPaysOnceMore)
{
    count(item::Coin) = 1;
    game.statusRules.it5Click();
    // Takes a coin and a net without refreshing the shop, so gold stays enabled at 0 coins.
    game.catching.stoptTimer();
    EXPECT_EQ(count(item::Coin), 0);
    EXPECT_TRUE(shown.goldEnabled.get());
    game.shop.amiClick();
    EXPECT_EQ(count(item::Coin), -1);
    EXPECT_EQ(count(item::Net), 0); // -1 from the stun, +1 bought
    // The purchase's own refresh sees -1 and disables gold, so the stale coin cannot pay twice.
    EXPECT_FALSE(shown.goldEnabled.get());
}

// The coin picture selects the coin payment even where the last refresh disabled it: the next
// purchase buys nothing and refreshes, the one after pays with a coin if there is one by then.
TEST_F(ShopTest, AForcedDisabledCoinBuysNothingOnce)
{
    count(item::Diamond) = 1;
    game.statusRules.it7Click();
    ASSERT_FALSE(shown.goldEnabled.get());
    count(item::Coin) = 2; // eaten while the shop stands open
    game.statusRules.it5Click();
    EXPECT_EQ(shown.selected.get(), Payment::gold);
    // One for each click on a payment picture: the second click raises the open shop again.
    EXPECT_EQ(shopWindow.broughtToFront, 2);
    // Refused because gold is still disabled from the opening; its refresh then finds the 2 coins
    // and enables gold, so the next click pays and leaves 1.
    game.shop.amiClick();
    EXPECT_EQ(count(item::Net), 0);
    EXPECT_EQ(count(item::Coin), 2);
    EXPECT_EQ(count(item::Diamond), 1);
    EXPECT_TRUE(shown.goldEnabled.get());
    game.shop.amiClick();
    EXPECT_EQ(count(item::Net), 1);
    EXPECT_EQ(count(item::Coin), 1);
}

TEST_F(ShopTest, HidingTheShopBringsTheMainWindowToTheFront)
{
    count(item::Coin) = 1;
    game.statusRules.it5Click();
    // Hidden directly at the window rather than through a shop rule, and the main window still
    // comes forward exactly once.
    shopWindow.hide();
    EXPECT_EQ(window.broughtToFront, 1);
}

} // namespace
} // namespace crumblet::test

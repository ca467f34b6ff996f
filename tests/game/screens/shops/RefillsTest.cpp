/*
 * Checks the prices and effects of refilling fuel and life, by money in the shop's fourth tab, by
 * a daily ad, and by diamonds in a separate dialog. Bars and money are written into the slot
 * before the view opens, since the quotes are worked out when it is shown. Later changes made by
 * the test need an explicit update, whereas a purchase has to refresh the quotes itself.
 */
#include "framework/gui/KVOButton.h"
#include "game/screens/shops/AskIAPAction.h"
#include "game/screens/shops/BuyFuelShopMainActions.h"
#include "game/screens/shops/PanelMyShoopsActions.h"
#include "tests/game/screens/shops/ShopsFixture.h"

using namespace shops_test;

namespace {

struct ShopRefills : ShopsFixture {
    PanelMyShoopsActions* shop = nullptr;
    BuyFuelShopMainActions* view = nullptr;

    // Set the bars and the money before calling this. It also fills view, which the buyable check
    // dereferences.
    void open() {
        shop = PanelMyShoopsActions::create();
        shop->onShow();
        shop->openTab(3);
        view = dynamic_cast<BuyFuelShopMainActions*>(shop->getTab(3));
        ASSERT_NE(view, nullptr);
    }
    // References into the slot's progress bars, fuel at index 1 and life at index 0, so assigning
    // through them changes the game state at once but not what the view shows.
    float& fuel() { return (*slot().activeProgressBars)[1]; }
    float& life() { return (*slot().activeProgressBars)[0]; }
    /// "Fuel" or "Life".
    bool buyable(const std::string& bar) {
        return child(view->object(), bar + "Row/" + bar + "Buy").get<platform::Button>()->isEnabled();
    }
};

TEST_F(ShopRefills, FortyFuelCostNinetyTwo) {
    // 40 units are missing and cost 92, or 2.3 each at the lowest level. 1000 - 92 leaves 908.
    fuel() = 60;
    slot().activeMoney = 1000;
    open();
    EXPECT_EQ(text(view->object(), "FuelRow/FuelBuy/FuelPrice"), "92");
    ASSERT_TRUE(buyable("Fuel"));
    click(view->object(), "FuelRow/FuelBuy");
    EXPECT_FLOAT_EQ(fuel(), 100);
    EXPECT_EQ(slot().activeMoney, 908);
    EXPECT_EQ(text(view->object(), "FuelRow/FuelBuy/FuelPrice"), "0");
    EXPECT_FALSE(buyable("Fuel")) << "a full tank";
}

TEST_F(ShopRefills, AHigherMulverPaysMoreAndAShortPurseBuysWhatItCan) {
    (*slot().activePartsLevels) = std::vector<std::uint8_t>{9, 9, 9, 9, 0, 0, 0, 0, 0, 0};
    fuel() = 0;
    slot().activeMoney = 483;
    open();
    auto* row = view->actions[0].get();
    // The unit price is 2.3 × 21 = 48.3, so 483 money buys 10 units. The row's missingProgress
    // therefore holds what the purse covers and not the 100 that the empty tank lacks.
    EXPECT_FLOAT_EQ(row->costOneItem, 48.3f) << "level 2 pays 21 times";
    EXPECT_NEAR(row->missingProgress, 10, 1e-4);
    click(view->object(), "FuelRow/FuelBuy");
    EXPECT_EQ(slot().activeMoney, 0);
    EXPECT_NEAR(fuel(), 10, 1e-4);
    EXPECT_FALSE(buyable("Fuel"));
}

// After one row is bought the other's quote is stale: it would hand out a refill the money left no longer covers.
TEST_F(ShopRefills, EveryRowIsRecountedAfterAPurchase) {
    // Fuel needs 40 × 2.3 = 92, which leaves 58 of the 150. Life costs 3.8 a unit, so all 50
    // missing would be 190 and the quote is capped at the money held: first 150, then 58, which
    // buys about 15.26 life.
    fuel() = 60;
    life() = 50;
    slot().activeMoney = 150;
    open();
    EXPECT_EQ(text(view->object(), "LifeRow/LifeBuy/LifePrice"), "150") << "about 39 of the 50 missing life";
    click(view->object(), "FuelRow/FuelBuy");
    EXPECT_EQ(slot().activeMoney, 58);
    EXPECT_EQ(text(view->object(), "LifeRow/LifeBuy/LifePrice"), "58") << "quoted again from 58";
    click(view->object(), "LifeRow/LifeBuy");
    EXPECT_EQ(slot().activeMoney, 0);
    EXPECT_NEAR(life(), 50 + 58 / 3.8f, 1e-3);
}

TEST_F(ShopRefills, TheFreeRefillAdIsOfferedOnceADayWhenABarMissesTwo) {
    ads->rewardReady = true;
    fuel() = 98.5f;
    open();
    EXPECT_FALSE(shown(view->object(), "FreeRefill")) << "1.5 missing is not worth an ad";
    fuel() = 50;
    // Writing to the bar does not redraw the view, so the offer is only worked out again by this
    // call.
    view->onShowUpdate();
    ASSERT_TRUE(shown(view->object(), "FreeRefill"));
    // Life is lowered after the last update, so the refill has to fill both bars from the slot
    // when pressed and not only the one that prompted the offer.
    life() = 10;
    click(view->object(), "FreeRefill");
    EXPECT_FLOAT_EQ(fuel(), 100);
    EXPECT_FLOAT_EQ(life(), 100);
    fuel() = 0;
    view->onShowUpdate();
    EXPECT_FALSE(shown(view->object(), "FreeRefill")) << "one a day";
}

TEST_F(ShopRefills, AFullRefillForDiamondsWaitsForTheDiamondShopWhenShort) {
    life() = 40;
    // One diamond short of the price of 15, so Buy has to lead to the diamond shop instead of
    // filling the bar.
    config().activeCoins = 14;
    auto* dialog = AskIAPAction::create();
    dialog->onShowAs(CoinSpendType::COIN_LIFE);
    EXPECT_EQ(text(dialog->object(), "MainUIPanel/Price/Value"), "15");
    click(dialog->object(), "MainUIPanel/Buy");
    EXPECT_FALSE(dialog->object().activeSelf());
    EXPECT_EQ(scene->count("resume"), 0) << "the game stays paused for the diamond shop";
    // The balance is raised before the diamond shop closes, as a purchase there would do. The
    // dialog returns without buying by itself: a second press takes 15 of the 20 and only then
    // does the game resume, once.
    config().activeCoins = 20;
    scene->closeDiamondShop();
    ASSERT_TRUE(dialog->object().activeSelf()) << "back for the same bar";
    click(dialog->object(), "MainUIPanel/Buy");
    EXPECT_FLOAT_EQ(life(), 100);
    EXPECT_EQ(config().activeCoins, 5);
    EXPECT_EQ(scene->count("resume"), 1);

    life() = 99.5f;
    dialog->onShowAs(CoinSpendType::COIN_LIFE);
    click(dialog->object(), "MainUIPanel/Buy");
    EXPECT_EQ(config().activeCoins, 5) << "nearly full: nothing charged";
}

} // namespace

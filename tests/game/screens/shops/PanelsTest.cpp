/*
 * Covers how the shop panel and the player panel open, choose a tab and close. Tabs are found by
 * the type of view they hold or by index, and closing goes through the real button or its handler,
 * so the paths through interstitials, close delegates and the diamond shop are all exercised.
 * Where an ad is involved, the fixture holds back its completion and the test runs it by hand,
 * which lets the state before and after be checked. Delegates are set after a panel is shown,
 * since hiding drops them.
 */
#include "game/screens/shops/BackpackActions.h"
#include "game/screens/shops/BackpackSelectableActions.h"
#include "game/screens/shops/BuyActionsShopActions.h"
#include "game/screens/shops/MissionsActions.h"
#include "game/screens/shops/PanelMyShoopsActions.h"
#include "game/screens/shops/UserPanelActions.h"
#include "tests/game/screens/shops/ShopsFixture.h"

using namespace shops_test;

namespace {

using ShopPanels = ShopsFixture;

/// The tab whose view is a `View`, or -1.
template <class View>
int tabHolding(const KVOGuiPanelInterface& panel) {
    // Returns the first matching tab. A tab without a view of this type gives a null cast and is
    // passed over.
    for (int tab = 0; tab < 4; ++tab)
        if (dynamic_cast<View*>(panel.getTab(tab))) return tab;
    return -1;
}

// The player panel opens anywhere underground, the shop panel only inside a base: items are bought in the shop,
// and the backpack plate's panel shows the backpack.
TEST_F(ShopPanels, ItemsAreBoughtInTheShopOfABaseAndTheBackpackPlateOpensOnTheBackpack) {
    auto* shop = PanelMyShoopsActions::create();
    auto* player = UserPanelActions::create();
    player->onShow();
    EXPECT_EQ(tabHolding<BuyActionsShopActions>(*player), -1) << "no shopping away from a base";
    EXPECT_EQ(tabHolding<BackpackActions>(*player), player->getOpenedTab()) << "a first opening shows the backpack";
    EXPECT_EQ(tabHolding<BackpackSelectableActions>(*player), UserPanelActions::ITEMS_TAB);
    EXPECT_EQ(tabHolding<MissionsActions>(*player), UserPanelActions::MISSIONS_TAB);
    player->onClickClose();

    // Held interstitials do not finish by themselves; their completion waits in heldInterstitial
    // until the test calls it.
    ads->holdInterstitials = true;
    // Exactly the price of one repair kit, so the purchase must bring the money to 0.
    slot().activeMoney = 2500;
    shop->onShow();
    const int items = tabHolding<BuyActionsShopActions>(*shop);
    ASSERT_NE(items, -1);
    EXPECT_EQ(tabHolding<BackpackActions>(*shop), -1);
    shop->openTab(items);
    // The path "." presses the row itself instead of one of its children.
    click(*dynamic_cast<BuyActionsShopActions*>(shop->getTab(items))->getObjectAt(0), ".");
    EXPECT_EQ((*slot().activeAction)[0], 1) << "a repair kit bought";
    EXPECT_EQ(slot().activeMoney, 0);
    click(shop->object(), "MainUIPanel/Close");
    EXPECT_EQ(ads->interstitials, 1) << "leaving the shop shows its interstitial";
    // The exchange empties the held completion before calling it, so the same one cannot be run
    // twice.
    std::exchange(ads->heldInterstitial, {})();
    EXPECT_FALSE(shop->object().activeSelf());
}

TEST_F(ShopPanels, BothPanelsReopenOnTheTabTheyWereClosedOn) {
    auto* shop = PanelMyShoopsActions::create();
    auto* player = UserPanelActions::create();
    // The casts give both entries one type, which the braced list needs for the loop variable to
    // be deduced.
    for (KVOGuiPanelInterface* panel :
         {static_cast<KVOGuiPanelInterface*>(shop), static_cast<KVOGuiPanelInterface*>(player)}) {
        panel->onShow();
        EXPECT_EQ(panel->getOpenedTab(), 0);
        // Exactly one view may be active: with tab 0 open, the views of tabs 1 to 3 must be off.
        for (int tab = 0; tab < 4; ++tab) EXPECT_EQ(panel->getTab(tab)->object().activeSelf(), tab == 0);
        panel->openTab(2);
        panel->onClickClose();
        EXPECT_FALSE(panel->object().activeSelf());
        panel->onShow();
        EXPECT_EQ(panel->getOpenedTab(), 2);
        panel->onClickClose();
    }
    // Valid tabs run from 0 to 3. The value is written directly because no press could store a 4.
    shop->prevState = 4;
    shop->onShow();
    EXPECT_EQ(shop->getOpenedTab(), 0) << "a remembered 4 is no tab";
}

TEST_F(ShopPanels, TheShopClosesAfterItsInterstitialOrAtOnceWithoutAds) {
    ads->holdInterstitials = true;
    auto* shop = PanelMyShoopsActions::create();
    int closed = 0;
    shop->onShow();
    // The delegate must be called once and only after the interstitial has finished, with id -1
    // and the close answer. Set before the press, it also catches a call that comes too early.
    shop->setDelegate([&](int id, KVODialogButtonType answer) {
        EXPECT_EQ(id, -1);
        EXPECT_EQ(answer, KVODialogButtonType::DialogClose);
        ++closed;
    });
    click(shop->object(), "MainUIPanel/Close");
    EXPECT_TRUE(shop->object().activeSelf()) << "open while the interstitial runs";
    EXPECT_EQ(closed, 0);
    std::exchange(ads->heldInterstitial, {})();
    EXPECT_FALSE(shop->object().activeSelf());
    EXPECT_EQ(closed, 1);

    // With the full version bought, the panel hides within the same call and the interstitial
    // count stays at the 1 from the first closing.
    config().isFullVersionBought = true;
    shop->onShow();
    shop->onClickClose();
    EXPECT_FALSE(shop->object().activeSelf());
    EXPECT_EQ(ads->interstitials, 1);
}

TEST_F(ShopPanels, AClaimableMissionOpensThePlayerPanelOnItsTabUnlessTheCallerChoosesAnother) {
    // A depth of 10 meets the first depth goal exactly, so reaching a goal without passing it
    // already counts as claimable.
    slot().totalHeight = 10;
    auto* player = UserPanelActions::create();
    player->onShow();
    EXPECT_EQ(player->getOpenedTab(), UserPanelActions::MISSIONS_TAB);
    player->onClickClose();
    // onShow picks the missions tab first and returns the panel; the openTab that follows then
    // overrides that choice. The reverse order would lose the caller's tab.
    player->onShow()->openTab(UserPanelActions::ITEMS_TAB);
    EXPECT_EQ(player->getOpenedTab(), UserPanelActions::ITEMS_TAB);
}

// The hop hides the panel, which drops its callbacks: without carrying the opener's, closing the panel after the
// diamond shop would never resume the game.
TEST_F(ShopPanels, TheOpenersCloseCallbackSurvivesTheHopToTheDiamondShop) {
    auto* player = UserPanelActions::create();
    int resumed = 0;
    player->onShow();
    player->openTab(1);
    // Counts closings as the opener sees them. The final value of 1 means the callback was carried
    // over the hop, and also that the hop itself was not reported as a closing.
    player->setDelegate([&](int, KVODialogButtonType) { ++resumed; });
    click(player->object(), "MainUIPanel/Diamonds");
    EXPECT_FALSE(player->object().activeSelf());
    EXPECT_EQ(scene->count("diamond shop"), 1);
    scene->closeDiamondShop();
    ASSERT_TRUE(player->object().activeSelf());
    EXPECT_EQ(player->getOpenedTab(), 1) << "back on the tab it left";
    click(player->object(), "MainUIPanel/Close");
    EXPECT_EQ(resumed, 1);
}

} // namespace

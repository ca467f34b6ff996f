/*
 * Checks buying items in the shop by click and by hold, the limit of 99 with payment in diamonds,
 * and placing items in the three quick slots. The shop and the chooser share the item counts of
 * one save slot, indexed by item type from 0 to 5. Each test calls open(), which also brings those
 * counts to the right length, then clicks or holds and runs frames so that the rows refresh.
 */
#include "game/screens/shops/BackpackSelectableActions.h"
#include "game/screens/shops/BuyActionsShopActions.h"
#include "game/screens/shops/BuyPanelActions.h"
#include "game/screens/shops/PanelMyShoopsActions.h"
#include "game/screens/shops/UserPanelActions.h"
#include "tests/game/screens/shops/ShopsFixture.h"

using namespace shops_test;

namespace {

/// The item shop in the shop of a base, the item chooser in the player panel.
struct ShopItems : ShopsFixture {
    PanelMyShoopsActions* shop = nullptr;
    UserPanelActions* panel = nullptr;
    BuyActionsShopActions* itemShop = nullptr;
    BackpackSelectableActions* chooser = nullptr;

    void open() {
        shop = PanelMyShoopsActions::create();
        shop->onShow();
        panel = UserPanelActions::create();
        panel->onShow();
        itemShop = dynamic_cast<BuyActionsShopActions*>(shop->getTab(PanelMyShoopsActions::ITEM_SHOP_TAB));
        chooser = dynamic_cast<BackpackSelectableActions*>(panel->getTab(UserPanelActions::ITEMS_TAB));
        ASSERT_TRUE(itemShop && chooser);
    }
    platform::SceneObject& row(int type) { return *itemShop->getObjectAt(type); }
    // A reference into the slot's counts, which must hold an entry for the type.
    std::int16_t& owned(int type) { return (*slot().activeAction)[std::size_t(type)]; }
    // Sends the press signal straight to the listeners: true starts a hold, and it lasts until
    // false is sent.
    void press(int type, bool down) { row(type).get<platform::Button>()->onPress.emit(down); }
};

TEST_F(ShopItems, PricesFallWithTheItemBonusAndClicksBuyOneAtATime) {
    open();
    shop->openTab(PanelMyShoopsActions::ITEM_SHOP_TAB);
    const std::vector<std::string> prices{"2500", "3500", "8000", "13000", "21000", "7000"};
    for (int type = 0; type < 6; ++type) EXPECT_EQ(text(row(type), "Price/Value"), prices[std::size_t(type)]);
    // 20 % off 2500 gives 2000. The bonus is changed while the shop is open, so the new price
    // appears only after the row's next refresh, within these 7 frames.
    slot().activeItemCostBonus = 20;
    frames(7);
    EXPECT_EQ(text(row(0), "Price/Value"), "2000");

    slot().activeMoney = 5000;
    click(row(0), ".");
    click(row(0), ".");
    EXPECT_EQ(owned(0), 2);
    // Two clicks at 2000 each leave 1000 of the 5000.
    EXPECT_EQ(slot().activeMoney, 1000);
    EXPECT_EQ(slot().getStatsFor(44), 2) << "items gained";
    EXPECT_EQ(std::ranges::count(scene->sounds, "sell_buy"), 2);
}

TEST_F(ShopItems, HoldingARowBuysAtEveryRefreshUntilTheMoneyRunsOut) {
    open();
    shop->openTab(PanelMyShoopsActions::ITEM_SHOP_TAB);
    // 17600 pays for exactly five pieces at 3500 and leaves 100, so the hold must stop by itself
    // at the fifth.
    slot().activeMoney = 5 * 3500 + 100;
    press(1, true);
    frames(45);
    EXPECT_EQ(owned(1), 0) << "not before 0.8 s";
    frames(12);
    EXPECT_GE(owned(1), 1);
    frames(60);
    EXPECT_EQ(owned(1), 5);
    EXPECT_EQ(slot().activeMoney, 100);
    EXPECT_TRUE(scene->sounds.empty()) << "a hold buys silently";
    EXPECT_TRUE(shown(row(1), "Price/Short"));
    press(1, false);
    // Enough for two more pieces, so a hold that was still running would show in the count.
    slot().activeMoney = 10'000;
    frames(60);
    EXPECT_EQ(owned(1), 5) << "released";
}

TEST_F(ShopItems, NinetyNineIsTheMostAndAShortPurseNeverOffersAnAd) {
    open();
    shop->openTab(PanelMyShoopsActions::ITEM_SHOP_TAB);
    owned(2) = 99;
    // There is plenty of money, so only the limit can stop a purchase.
    slot().activeMoney = 1'000'000;
    frames(7);
    EXPECT_FALSE(row(2).get<platform::Button>()->isEnabled());
    // Called past the disabled button, as the press below is, so the limit must also be kept by
    // the buying code itself.
    row(2).get<ActionButtonBuyScript>()->onRunAction();
    press(2, true);
    frames(90);
    EXPECT_EQ(owned(2), 99);
    press(2, false);

    // An ad is ready and diamonds are at hand, so a missing ad button cannot be put down to having
    // no ad to show.
    ads->rewardReady = true;
    slot().activeMoney = 0;
    config().activeCoins = 100;
    frames(7);
    click(row(3), ".");
    auto& pay = BuyPanelActions::create()->object();
    ASSERT_TRUE(pay.activeSelf());
    EXPECT_FALSE(shown(pay, "MainUIPanel/Ads")) << "items are paid with diamonds only";
    click(pay, "MainUIPanel/Buy");
    EXPECT_EQ(owned(3), 1);
    EXPECT_EQ(scene->sounds.back(), "sell_buy");
}

TEST_F(ShopItems, ItemsGoIntoTheThreeQuickSlotsAndComeOutAgain) {
    open();
    panel->openTab(UserPanelActions::ITEMS_TAB);
    const auto cell = [&](int type) -> platform::SceneObject& { return *chooser->getObjectAt(type); };
    // Slots fill in the order of the clicks, not of the item types.
    for (int type : {3, 0, 5}) click(cell(type), ".");
    EXPECT_EQ(slot().getActionIdForPos(0), 3);
    EXPECT_EQ(slot().getActionIdForPos(1), 0);
    EXPECT_EQ(slot().getActionIdForPos(2), 5);
    EXPECT_EQ(child(chooser->object(), "Slot0/Item").get<platform::UISprite>()->spriteName(), "icons/item_bomb_small");
    EXPECT_FALSE(cell(0).get<platform::Button>()->isEnabled()) << "an item in a slot is not offered again";

    // Bypasses the button to try a fourth item: with no free slot it must be ignored and push
    // nothing out.
    cell(1).get<ActionBackpackSelectableScript>()->onButtonSelected();
    EXPECT_FALSE(slot().checkIfIsActive(ActionButtonType::Fuel)) << "all three are taken";

    click(chooser->object(), "Slot1");
    // 255 marks an empty slot, since 0 is a real item type.
    EXPECT_EQ(slot().getActionIdForPos(1), 255);
    EXPECT_FALSE(shown(chooser->object(), "Slot1/Remove"));
    EXPECT_TRUE(cell(0).get<platform::Button>()->isEnabled());
    click(cell(1), ".");
    EXPECT_EQ(slot().getActionIdForPos(1), 1) << "into the freed slot";
}

TEST_F(ShopItems, ASaveWithTheWrongNumberOfCountsGetsOnePerItem) {
    // Seven counts for six items: opening the views keeps the first six in place and drops the
    // last.
    slot().activeAction = std::vector<std::int16_t>{1, 2, 3, 4, 5, 6, 7};
    open();
    EXPECT_EQ(*slot().activeAction, (std::vector<std::int16_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(chooser->getCountOfGrid(), 6);
    // With no counts at all, the same step creates six zeros.
    slot().activeAction.reset();
    BuyActionsShopActions::normaliseItemCounts(slot());
    EXPECT_EQ(*slot().activeAction, std::vector<std::int16_t>(6));
}

} // namespace

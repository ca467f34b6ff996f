/*
 * Checks the backpack tab and the sell shop, which work on the same save slot: throwing away,
 * selling one piece, selling everything, and how unknown minerals and other worlds are shown. A
 * test first writes the carried and found counts, world and bonus into the slot, then calls open()
 * and opens the tab it needs. Clicks go to the cells or buttons, and the results are read back
 * from the slot, the shown texts and the list of played sounds.
 */
#include "game/screens/shops/BackpackActions.h"
#include "game/screens/shops/PanelMyShoopsActions.h"
#include "game/screens/shops/UserPanelActions.h"
#include "tests/game/screens/shops/ShopsFixture.h"

using namespace shops_test;

namespace {

/// A mineral whose base price in the grass world is 80.
constexpr int EIGHTY = 0;
// The amounts written out in the tests, such as 240 for three pieces, rest on this price. A
// changed price stops the build here instead of failing those checks later.
static_assert(Config::MINERAL_COST[EIGHTY] == 80);

/// The backpack in the player panel, the sell shop in the shop of a base.
struct ShopBackpack : ShopsFixture {
    UserPanelActions* player = nullptr;
    PanelMyShoopsActions* shop = nullptr;
    BackpackActions* backpack = nullptr;
    SellShopActions* sellShop = nullptr;

    void open() {
        player = UserPanelActions::create();
        player->onShow();
        shop = PanelMyShoopsActions::create();
        shop->onShow();
        backpack = dynamic_cast<BackpackActions*>(player->getTab(UserPanelActions::BACKPACK_TAB));
        sellShop = dynamic_cast<SellShopActions*>(shop->getTab(2));
        // A tab of another type leaves a null pointer from the cast. The assertion leaves only
        // open(), which has to return void for it.
        ASSERT_TRUE(backpack && sellShop);
    }
    // Pieces carried now, as opposed to found(), the total that lowers the selling price. Both
    // return references into the slot, so a test can set the counts as well as read them.
    std::int16_t& carried(int type) { return (*slot().activeMinerals)[std::size_t(type)]; }
    std::int16_t& found(int type) { return (*slot().activeTotalMinerals)[std::size_t(type)]; }
    platform::SceneObject& cell(int type) { return *backpack->getObjectAt(type); }
};

TEST_F(ShopBackpack, ThrowingAwayTakesOnePieceForNothingAndTheLastOneLeavesTheView) {
    // Marks the mineral as known; without this its name and price would show as unknown.
    discover({EIGHTY});
    carried(EIGHTY) = 2;
    open();
    player->openTab(UserPanelActions::BACKPACK_TAB);
    EXPECT_TRUE(cell(EIGHTY).activeSelf());
    EXPECT_EQ(text(backpack->object(), "Bottom/Load"), "2/40");
    EXPECT_EQ(text(cell(EIGHTY), "Name"), KVOLoc::Get("achievement_new_mineral_0"));
    EXPECT_EQ(text(cell(EIGHTY), "PriceOne/Value"), "80");

    click(cell(EIGHTY), "Throw");
    EXPECT_EQ(carried(EIGHTY), 1);
    EXPECT_EQ(slot().activeMoney, 0);
    EXPECT_EQ(scene->sounds.back(), "throw");
    click(cell(EIGHTY), "Throw");
    EXPECT_FALSE(cell(EIGHTY).activeSelf()) << "nothing left of it";
    EXPECT_EQ(text(backpack->object(), "Bottom/Load"), "0/40");
    EXPECT_TRUE(shown(backpack->object(), "BackpackEmpty"));
}

TEST_F(ShopBackpack, PiecesSellForLessOnceManyHaveBeenFound) {
    struct Case {
        int found;
        float bonus;
        std::int64_t forThree;
    };
    // Three pieces at 80 make 240. With 120 found they bring 90 % of it, 216; with 150, 80 %, 192;
    // with 250, 70 %, 168; with 300, half, 120. A bonus of 10 raises the full 240 to 264.
    for (const Case c : {Case{10, 0, 240}, Case{120, 0, 216}, Case{150, 0, 192}, Case{250, 0, 168}, Case{300, 0, 120},
                         Case{10, 10, 264}}) {
        slot().activeMoney = 0;
        found(EIGHTY) = std::int16_t(c.found);
        slot().activeSellMoneyBonus = c.bonus;
        EXPECT_EQ(SellShopActions::saleValue(EIGHTY, 3), c.forThree) << c.found << " found, bonus " << c.bonus;
    }
    discover({EIGHTY});
    found(EIGHTY) = 10;
    slot().activeSellMoneyBonus = 10;
    carried(EIGHTY) = 3;
    open();
    player->openTab(UserPanelActions::BACKPACK_TAB);
    click(cell(EIGHTY), "Sell");
    EXPECT_EQ(slot().activeMoney, 88) << "one piece at 80 plus 10 %";
    EXPECT_EQ(carried(EIGHTY), 2);
    EXPECT_EQ(scene->sounds, std::vector<std::string>{"sell_buy"});
}

TEST_F(ShopBackpack, SellingAllAddsEachKindTruncatedAndPlaysTheSaleOnce) {
    discover({1, EIGHTY});
    carried(1) = 3;
    carried(EIGHTY) = 3;
    found(EIGHTY) = 150;
    slot().activeSellMoneyBonus = 5;
    open();
    shop->openTab(2);
    auto& sell = sellShop->object();
    // Taken before the sale, while the counts are still there. Each kind is cut to a whole number
    // before adding: 10.6 and 10.6 would give 20, not 21.
    const std::int64_t expected = SellShopActions::saleValue(1, 3) + SellShopActions::saleValue(EIGHTY, 3);
    EXPECT_EQ(text(sell, "Bottom/Total"), RuvOruz::showMoney(std::uint64_t(expected)));
    EXPECT_TRUE(shown(*sellShop->getObjectAt(EIGHTY), "Less")) << "150 found sell for less";
    EXPECT_FALSE(shown(*sellShop->getObjectAt(1), "Less"));

    click(sell, "Bottom/SellAll");
    EXPECT_EQ(slot().activeMoney, expected);
    EXPECT_EQ(carried(1) + carried(EIGHTY), 0);
    EXPECT_EQ(std::ranges::count(scene->sounds, "sell_buy"), 1);
    // With nothing left to sell the total is blank rather than zero, and the button is disabled.
    EXPECT_EQ(text(sell, "Bottom/Total"), "");
    EXPECT_TRUE(shown(sell, "SellEmpty"));
    EXPECT_FALSE(child(sell, "Bottom/SellAll").get<platform::Button>()->isEnabled());
}

TEST_F(ShopBackpack, AnUnknownMineralShowsTheUnknownFaceAndEachWorldItsOwnKinds) {
    // The mineral is carried but was never discovered, so its picture, name and price must all
    // stay hidden.
    carried(5) = 1;
    open();
    player->openTab(UserPanelActions::BACKPACK_TAB);
    EXPECT_EQ(child(cell(5), "Mineral").get<platform::UISprite>()->spriteName(), "ui/mineral_unknown");
    EXPECT_EQ(text(cell(5), "Name"), KVOLoc::Get("dialog_unknown"));
    EXPECT_EQ(text(cell(5), "PriceOne/Value"), KVOLoc::Get("dialog_unknown"));
    EXPECT_EQ(backpack->getCountOfGrid(), 29);
}

TEST_F(ShopBackpack, TheIceWorldHasTwentyKinds) {
    // Set before open(), so that both views are built for this world and count its 20 kinds
    // instead of the 29 of the grass world.
    slot().worldTypeID = 1;
    open();
    EXPECT_EQ(backpack->getCountOfGrid(), 20);
    EXPECT_EQ(sellShop->getCountOfGrid(), 20);
}

} // namespace

TEST_F(ShopBackpack, AMineralPickedUpLaterSitsOnAWhiteCellNotOnTheEmptyGrey) {
    discover({EIGHTY});
    open();
    player->openTab(UserPanelActions::BACKPACK_TAB);
    // These frames draw the cell while nothing is carried. The pieces are added next, and leaving
    // the tab and coming back must replace the colour left from the empty state.
    frames(3);
    carried(EIGHTY) = 2;
    player->openTab(UserPanelActions::STATISTICS_TAB);
    player->openTab(UserPanelActions::BACKPACK_TAB);
    frames(3);
    ASSERT_TRUE(cell(EIGHTY).activeSelf());
    const platform::Color shown = cell(EIGHTY).get<platform::UISprite>()->color;
    EXPECT_EQ(shown, platform::Color::white()) << shown.r << " " << shown.g << " " << shown.b;
}

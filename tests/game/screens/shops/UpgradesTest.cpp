/*
 * Plays upgrade purchases through the real shop rows and checks level, money, diamonds and the
 * panels that follow. A click on a row either buys at once or, when the purse is short, opens the
 * pay panel, where diamonds or an ad make up the rest and the row then finishes the purchase. Two
 * dialogs may come after a purchase: an offer of the money back and the display of a new look. The
 * tests get hold of them through their create functions, which hand back the panel the click has
 * opened, so they can check it as it stands.
 */
#include "framework/gui/KVOButton.h"
#include "game/screens/shops/BuyPanelActions.h"
#include "game/screens/shops/NeedMoreMoneyDailog.h"
#include "game/screens/shops/NewPlayerUnlockActions.h"
#include "game/screens/shops/PanelMyShoopsActions.h"
#include "game/screens/shops/UpdateShopActions.h"
#include "platform/ui/UISprite.h"
#include "tests/game/screens/shops/ShopsFixture.h"

using namespace shops_test;

namespace {

/// Stands in for the scene controller that hosts the new look's delayed start.
class SceneHost : public KVOBehaviour {
    MULVER_COMPONENT(SceneHost, KVOBehaviour)
};
MULVER_REGISTER_COMPONENT(SceneHost)

struct ShopUpgrades : ShopsFixture {
    PanelMyShoopsActions* shop = nullptr;
    UpdateShopActions* view = nullptr;

    ShopUpgrades() {
        // The flag is static, so without this reset an offer made in one test would suppress it in
        // the next.
        NeedMoreMoneyDailog::wasShownThisSession = false;
        // Must be set before a purchase that changes the look, because the delayed start runs on
        // this host.
        scene->host = &platform::SceneObject::create("GameController").add<SceneHost>();
        shop = PanelMyShoopsActions::create();
        shop->onShow();
        // The cast gives null if the first tab is of another type; the first test asserts against
        // that.
        view = dynamic_cast<UpdateShopActions*>(shop->getTab(0));
    }
    // The buttons inside a row carry the part number in their name, so row(2) goes with
    // "Upgrade2Buy".
    platform::SceneObject& row(int part) { return *view->getObjectAt(part); }
    int level(int part) { return (*slot().activePartsLevels)[std::size_t(part)]; }
    int marksShown(int part) {
        int on = 0;
        // Marks run from 0 to 8, one for each level, and shown adds 1 for a lit one: a part at
        // level 4 gives 4.
        for (int i = 0; i < 9; ++i) on += shown(row(part), "Levels/Mark" + std::to_string(i));
        return on;
    }
    BuyPanelActions& payPanel() { return *BuyPanelActions::create(); }
};

// The price table is indexed by the level already reached: entry 0 pays for level 1 and entry 8
// for level 9. The expected purse is reduced alongside, so a price that is shown correctly but
// charged wrongly is caught in the round where it happens.
TEST_F(ShopUpgrades, EveryLevelCostsItsPriceUntilTheNinthFillsTheRow) {
    ASSERT_NE(view, nullptr);
    slot().activeMoney = 20'000'000;
    std::int64_t money = slot().activeMoney;
    for (int bought = 0; bought < 9; ++bought) {
        const auto price = std::int64_t(Config::PART_ONE_COST[std::size_t(bought)]);
        EXPECT_EQ(text(row(2), "Upgrade2Buy/Price"), RuvOruz::showMoney(std::uint64_t(price))) << "level " << bought;
        click(row(2), "Upgrade2Buy");
        money -= price;
        EXPECT_EQ(slot().activeMoney, money);
        EXPECT_EQ(level(2), bought + 1);
        EXPECT_EQ(marksShown(2), bought + 1);
    }
    EXPECT_FLOAT_EQ(slot().activeMaxVelX, Config::MAX_SPEED_X[9]) << "the engine's last level is applied";
    EXPECT_TRUE(shown(row(2), "Full"));
    EXPECT_FALSE(shown(row(2), "Upgrade2Buy"));
    EXPECT_EQ(text(row(2), "Upgrade2Buy/Price"), "");
    // Called directly because the button is hidden by now and click would refuse it. The sound
    // count of 9 below shows that this tenth attempt was silent too.
    row(2).get<UpgradeItemScript>()->buyElement();
    EXPECT_EQ(level(2), 9) << "a full part buys nothing";
    EXPECT_EQ(slot().activeMoney, money);
    EXPECT_EQ(std::ranges::count(scene->sounds, "sell_buy"), 9);
}

// Levels are written straight into the slot, so initButton has to be called before the labels are
// read. With a bonus of 20, a first level priced at 2300 falls to 2300 * 0.8 = 1840; a purse of
// exactly 1840 is enough and ends at 0.
TEST_F(ShopUpgrades, PricesShowInThousandsAboveAHundredThousandAndFallWithTheItemBonus) {
    (*slot().activePartsLevels)[0] = 4;
    (*slot().activePartsLevels)[1] = 3;
    slot().activeItemCostBonus = 0;
    for (int part : {0, 1}) row(part).get<UpgradeItemScript>()->initButton();
    EXPECT_EQ(text(row(0), "Upgrade0Buy/Price"), "109K");
    EXPECT_EQ(text(row(1), "Upgrade1Buy/Price"), "51000");
    slot().activeItemCostBonus = 20;
    slot().activeMoney = 1840;
    view->getObjectAt(5)->get<UpgradeItemScript>()->initButton();
    EXPECT_EQ(text(row(5), "Upgrade5Buy/Price"), "1840");
    click(row(5), "Upgrade5Buy");
    EXPECT_EQ(level(5), 1);
    EXPECT_EQ(slot().activeMoney, 0) << "exactly the discounted price";
}

// The sixth level costs 353000 and the purse holds 100000, so 253000 is missing, which the panel
// prices at 203 diamonds. After the purchase the purse is empty and 300 - 203 = 97 diamonds
// remain. Level 6 rather than 7 shows that the row was called back a single time.
TEST_F(ShopUpgrades, AShortPurseIsMadeUpWithDiamondsAndTheRowIsCalledBackOnce) {
    (*slot().activePartsLevels)[0] = 5;
    slot().activeMoney = 100'000;
    config().activeCoins = 300;
    // Shown again so that the rows take in the level and the purse just written.
    shop->onShow();
    click(row(0), "Upgrade0Buy");
    BuyPanelActions& pay = payPanel();
    ASSERT_TRUE(pay.object().activeSelf()) << "353000 is not covered by 100000";
    EXPECT_EQ(level(0), 5);
    EXPECT_TRUE(shown(pay.object(), "MainUIPanel/Both"));
    EXPECT_FALSE(shown(pay.object(), "MainUIPanel/One"));
    EXPECT_EQ(text(pay.object(), "MainUIPanel/Both/BothMoney"), "100K");
    EXPECT_EQ(text(pay.object(), "MainUIPanel/Both/BothDiamonds"), "203");
    EXPECT_FALSE(shown(pay.object(), "MainUIPanel/Ads")) << "203 diamonds are too many for an ad";

    click(pay.object(), "MainUIPanel/Buy");
    EXPECT_EQ(level(0), 6) << "one level, bought once";
    EXPECT_EQ(slot().activeMoney, 0);
    EXPECT_EQ(config().activeCoins, 97);
    EXPECT_FALSE(pay.object().activeSelf());
    ads->rewardReady = true;
    EXPECT_EQ(NeedMoreMoneyDailog::create()->object().activeSelf(), false) << "no money back after diamonds";
}

// With an empty purse the whole price of 2300 falls on diamonds, hence the One layout instead of
// Both. One diamond against a price of 3 leads to the diamond shop, and neither the diamond nor
// the level changes.
TEST_F(ShopUpgrades, NotEnoughDiamondsOpenTheDiamondShopAndDropThePurchase) {
    slot().activeMoney = 0;
    config().activeCoins = 1;
    click(row(3), "Upgrade3Buy");
    BuyPanelActions& pay = payPanel();
    EXPECT_TRUE(shown(pay.object(), "MainUIPanel/One"));
    EXPECT_EQ(text(pay.object(), "MainUIPanel/One/OneDiamonds"), "3") << "2300 missing cost 3 diamonds";
    click(pay.object(), "MainUIPanel/Buy");
    EXPECT_EQ(scene->count("diamond shop"), 1);
    EXPECT_FALSE(pay.object().activeSelf());
    EXPECT_EQ(level(3), 0);
    EXPECT_EQ(config().activeCoins, 1);
}

TEST_F(ShopUpgrades, ASmallShortfallIsPaidWithOneAdADayAndNothingElseIsTaken) {
    ads->rewardReady = true;
    slot().activeMoney = 1000;
    config().activeCoins = 40;
    click(row(4), "Upgrade4Buy");
    BuyPanelActions& pay = payPanel();
    ASSERT_TRUE(shown(pay.object(), "MainUIPanel/Ads")) << "2 diamonds may be an ad";
    click(pay.object(), "MainUIPanel/Ads");
    EXPECT_EQ(level(4), 1);
    EXPECT_EQ(slot().activeMoney, 1000);
    EXPECT_EQ(config().activeCoins, 40);
    // The level is also the index into the load table, so the new limit replaces the 40 set by the
    // fixture.
    EXPECT_EQ(slot().activeMaxMineralsNumber, Config::MAX_LOAD_ITEMS[1]);
    EXPECT_FALSE(pay.object().activeSelf());

    // An ad is still ready here, so the missing button comes from the daily limit and not from the
    // ads.
    click(row(6), "Upgrade6Buy");
    EXPECT_TRUE(pay.object().activeSelf());
    EXPECT_FALSE(shown(pay.object(), "MainUIPanel/Ads")) << "the day's free purchase is used";
    click(pay.object(), "MainUIPanel/Cancel");
    EXPECT_EQ(level(6), 0);
}

// The ad answers false inside the click, so the panel can be checked right away without running a
// frame.
TEST_F(ShopUpgrades, AFailedAdKeepsThePanelOpenAndChangesNothing) {
    ads->rewardReady = true;
    ads->watchToTheEnd = false;
    slot().activeMoney = 0;
    click(row(1), "Upgrade1Buy");
    BuyPanelActions& pay = payPanel();
    click(pay.object(), "MainUIPanel/Ads");
    EXPECT_TRUE(pay.object().activeSelf());
    EXPECT_TRUE(shown(pay.object(), "MainUIPanel/Ads")) << "offered again";
    auto* dialog = KVO::findUI("DialogAutoOKNO");
    EXPECT_TRUE(dialog && dialog->object().activeSelf()) << "the player is told";
    EXPECT_EQ(level(1), 0);
}

// A purse of 2300 is spent to the last coin, and watching the ad hands the same 2300 to the reward
// screen.
TEST_F(ShopUpgrades, SpendingHalfTheMoneyOffersItBackOncePerRun) {
    ads->rewardReady = true;
    slot().activeMoney = 2300;
    click(row(7), "Upgrade7Buy");
    auto* offer = NeedMoreMoneyDailog::create();
    ASSERT_TRUE(offer->object().activeSelf()) << "the whole purse was spent";
    EXPECT_EQ(text(offer->object(), "MainUIPanel/Amount/Refund"), "2300");
    click(offer->object(), "MainUIPanel/Watch");
    ASSERT_EQ(scene->rewards.size(), 1u);
    EXPECT_EQ(scene->rewards[0][0].toAdd, 2300) << "the full price comes back";
    EXPECT_EQ(scene->rewards[0][0].rewardType, RewardType::REWARD_MONEY);

    // The fixture clears the session flag only when a test starts, so this second purchase counts
    // as the same run and must stay without an offer.
    slot().activeMoney = 5400;
    click(row(7), "Upgrade7Buy");
    frame();
    EXPECT_EQ(NeedMoreMoneyDailog::create()->object().activeSelf(), false) << "once a run";
}

// The shop closes at once after the purchase that lifts the Mulver a level: the new look and the start of the
// rebuilt model still come, hosted by the scene, and the money-back offer waits for the new look to close.
TEST_F(ShopUpgrades, ANewLookFollowsTheLevelThresholdEvenWhenTheShopClosesAtOnce) {
    ads->rewardReady = true;
    (*slot().activePartsLevels) = std::vector<std::uint8_t>{1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
    scene->storedLevel = 0;
    slot().activeMoney = 2300;
    shop->onShow();
    // Nine parts already stand at level 1; this purchase brings up the last one, which is what
    // lifts the whole Mulver.
    click(row(9), "Upgrade9Buy");
    EXPECT_EQ(scene->count("rebuild"), 1);
    shop->onClickClose();
    EXPECT_FALSE(row(9).activeInHierarchy());
    frames(3);
    auto* look = NewPlayerUnlockActions::create();
    ASSERT_TRUE(look->object().activeSelf());
    EXPECT_EQ(scene->count("start"), 1);
    EXPECT_EQ(look->playerScript->mulverUnlockked->spriteName(), "shops/mulver_1");
    EXPECT_FALSE(NeedMoreMoneyDailog::create()->object().activeSelf());

    look->onClickClose();
    EXPECT_TRUE(look->object().activeSelf()) << "not closable at first";
    // 140 frames of a sixtieth are about 2.3 seconds, enough for the close button to start
    // working.
    frames(140, 1.f / 60);
    look->onClickClose();
    frame();
    EXPECT_TRUE(NeedMoreMoneyDailog::create()->object().activeSelf()) << "the offer after the new look";
}

} // namespace

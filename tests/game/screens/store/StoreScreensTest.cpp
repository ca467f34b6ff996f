#include "framework/logging/KVOConst.h"
#include "game/screens/rewards/RewardAchieveGUI.h"
#include "game/screens/store/ButtonIAPMoneyScript.h"
#include "game/screens/store/IAPButtonCheckerScript.h"
#include "game/screens/store/RuvOruzGrants.h"
#include "game/screens/store/ShopIAPAction.h"
#include "game/screens/store/SpecialOfferDialogGUI.h"
#include "game/screens/store/SpecialPackDialog.h"
#include "game/state/Config.h"
#include "platform/services/LocalStore.h"
#include "platform/storage/JsonRecord.h"
#include "platform/ui/Label.h"
#include "services/ads/AdsPlacements.h"
#include "services/game_services/KVOGame.h"
#include "services/purchases/GCPurchase.h"
#include "services/purchases/KVOPurchaseItem.h"
#include "services/purchases/KVOStore.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using screens_test::ScreensFixture;
using Answer = platform::StandInBehaviour::Answer;

/// The game's screens over the local store, whose confirmation the test answers, and the game's grants.
struct Store : ScreensFixture {
    std::shared_ptr<platform::LocalStore> local;
    std::function<void(bool)> confirm;
    GCPurchase* manager = nullptr;

    Store() {
        GameGrants::install(std::make_shared<RuvOruzGrants>());
        startStore();
    }
    ~Store() override {
        stopStore();
        KVOStore::setService(nullptr);
        GameGrants::install(nullptr);
    }
    void startStore() {
        local = std::make_shared<platform::LocalStore>(
            *files, dataFolder.path() + "/store.json",
            [](std::function<void()> call) { KVO::runOnMain(std::move(call)); }, GenPurchase::localPrices(),
            GenPurchase::localTitles());
        local->setConfirmer(
            [this](const platform::StoreProduct&, std::function<void(bool)> answer) { confirm = std::move(answer); });
        KVOStore::setService(local);
        manager = &platform::SceneObject::create("Purchases").add<GCPurchase>();
        manager->initIAP();
        advance(1.5f);
        ASSERT_TRUE(KVOStore::get().ready);
    }
    void stopStore() {
        if (KVOStore* store = KVOStore::existing()) store->object().destroy();
        if (manager) manager->object().destroy();
        manager = nullptr;
        frame();
    }
    ShopIAPAction& shop() {
        ShopIAPAction* panel = ShopIAPAction::create();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    ButtonIAPMoneyScript& row(int p) { return *shop().btnDiamonds.at(std::size_t(p)); }
};

} // namespace

TEST_F(Store, TheShopShowsFourPacksWithStorePricesAndCaptions) {
    shop().onShow();
    frame();
    const char* amounts[] = {"+30", "+70", "+250", "+1300"};
    const auto packs = ShopIAPAction::iapMoneyList();
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(row(p).skiToConsume, packs[std::size_t(p)]);
        EXPECT_EQ(row(p).tvMoney->text, amounts[p]);
        EXPECT_EQ(row(p).tvPrice->text, manager->getProductPriceFor(packs[std::size_t(p)]));
        EXPECT_NE(row(p).tvPrice->text.find("€"), std::string::npos);
    }
    const platform::Color yellow{1.f, 0.92156863f, 0.015686275f, 1.f};
    EXPECT_EQ(row(2).tvPrice->color, yellow);
    EXPECT_EQ(row(2).lSpecial->text, "Most popular!");
    EXPECT_EQ(row(3).lSpecial->text, "Best value!");
    EXPECT_EQ(row(0).lSpecial->text, "");
    EXPECT_EQ(row(0).tvPrice->color, platform::Color::white());
}

TEST_F(Store, AnOfflineFirstShowReadsUnknownUntilTheNextShow) {
    KVOConst::isInternetConnection = false;
    shop().onShow();
    EXPECT_EQ(row(1).tvPrice->text, "???");
    KVOConst::isInternetConnection = true;
    shop().onHide();
    shop().onShow();
    EXPECT_EQ(row(1).tvPrice->text, manager->getProductPriceFor(KVOGame::IAP_MONEY_PACK_2()));
}

TEST_F(Store, APackBoughtInTheShopIsGrantedOnceOverARepeatedDeliveryAndARestart) {
    shop().onShow();
    const std::int64_t diamonds = RuvOruz::getDiamonds();
    click(row(2).object().findChild("Buy"));
    advance(0.2f);
    ASSERT_TRUE(confirm);
    confirm(true);
    confirm = {};
    advance(0.5f);
    EXPECT_EQ(RuvOruz::getDiamonds(), diamonds + 250);
    RewardAchieveGUI* shown = RewardAchieveGUI::create();
    ASSERT_TRUE(shown->object().activeSelf()) << "the purchase is confirmed in the reward dialog";
    ASSERT_EQ(shown->itemsToShow.size(), 1u);
    EXPECT_EQ(shown->itemsToShow[0].toAdd, 250);
    EXPECT_FALSE(shown->allowsDoubleByAds);
    EXPECT_TRUE(shop().object().activeSelf()) << "the shop stays open";

    // The app stops before the store learns that the transaction was granted; the store hands it over again at
    // the next start.
    facade->saveEvenInBackground();
    const auto delivered =
        platform::Json::parse(platform::ServicePreferences::store().getString(KVOStore::DELIVERED_KEY, "[]"));
    ASSERT_FALSE(delivered.empty());
    stopStore();
    const std::string storeFile = dataFolder.path() + "/store.json";
    platform::Json json = platform::Json::parse(files->readText(storeFile).value());
    json["pending"].push_back({{"id", KVOGame::IAP_MONEY_PACK_3()}, {"transaction", delivered.back()}});
    ASSERT_EQ(files->writeText(storeFile, json.dump()), platform::FileError::None);
    facade = &restart();
    startStore();
    advance(0.5f);
    EXPECT_EQ(local->pendingCount(), 0u);
    EXPECT_EQ(RuvOruz::getDiamonds(), diamonds + 250) << "granted once";
}

TEST_F(Store, ClosingTheShopShowsAnInterstitialFirstUnlessAdsAreRemoved) {
    shop().onShow();
    click(shop().object().findChild("MainUIPanel/Close"));
    ASSERT_EQ(ads->interstitials, std::vector<int>{AdsPlacements::InterstitialAds_IapShop});
    EXPECT_TRUE(shop().object().activeSelf()) << "still open while the ad shows";
    ads->pendingInterstitials.at(0)();
    EXPECT_FALSE(shop().object().activeSelf());

    RuvOruz::cf()->isFullVersionBought = true;
    shop().onShow();
    shop().closeWithoutBuying();
    EXPECT_EQ(ads->interstitials.size(), 1u);
    EXPECT_FALSE(shop().object().activeSelf());
}

TEST_F(Store, TheSpecialPackDialogShowsOnePackAtATime) {
    SpecialPackDialog* dialog = SpecialPackDialog::create();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(SpecialPackDialog::getIfExist(), dialog);
    KVOUtils::updateTime(1);
    dialog->onShowAs(2);
    EXPECT_EQ(timeScale(), 0.f);
    EXPECT_FALSE(dialog->pack1->activeSelf());
    EXPECT_FALSE(dialog->pack2->activeSelf());
    EXPECT_TRUE(dialog->pack3->activeSelf());
    EXPECT_EQ(dialog->currentSki, KVOGame::IAP_MONEY_SPECIAL_3_SKI());
    EXPECT_EQ(dialog->addGems3->text, "750");
    EXPECT_EQ(dialog->addMoney3->text, "500000");
    EXPECT_EQ(dialog->realItemPrice->text, manager->getProductPriceFor(KVOGame::IAP_MONEY_SPECIAL_3_SKI()));
    dialog->onShowAs(5);
    EXPECT_TRUE(dialog->pack3->activeSelf());
    EXPECT_EQ(dialog->currentSki, KVOGame::IAP_MONEY_SPECIAL_3_SKI());

    dialog->onShowAs(0);
    const std::int64_t diamonds = RuvOruz::getDiamonds(), money = save->activeMoney;
    click(dialog->object().findChild("MainUIPanel/Buttons/Buy"));
    advance(0.2f);
    ASSERT_TRUE(confirm);
    confirm(true);
    advance(0.5f);
    EXPECT_EQ(RuvOruz::getDiamonds(), diamonds + 180);
    EXPECT_EQ(save->activeMoney, money + 35000);
    EXPECT_TRUE(dialog->object().activeSelf()) << "open until the player closes it";
}

TEST_F(Store, TheBigOfferClosesOnceThePurchaseEndsAndIsMadeAnewEachTime) {
    testing_support::ExpectLog cancelled("Can't buy iap");
    SpecialOfferDialogGUI* offer = SpecialOfferDialogGUI::create();
    offer->onShow();
    EXPECT_EQ(offer->lToAddDiamonds->text, "4200");
    EXPECT_EQ(offer->costOfItem->text, manager->getProductPriceFor(KVOGame::IAP_MONEY_PACK_5()));
    int closes = 0;
    offer->delegateDialog = [&closes](int, KVODialogButtonType) { ++closes; };
    click(offer->object().findChild("MainUIPanel/Buy"));
    advance(0.2f);
    ASSERT_TRUE(confirm);
    confirm(false);
    advance(0.5f);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(KVO::findUI(SpecialOfferDialogGUI::panelName), nullptr) << "destroyed when hidden";
    SpecialOfferDialogGUI* again = SpecialOfferDialogGUI::create();
    EXPECT_NE(again, nullptr);
}

TEST_F(Store, TheAdRemovalButtonGoesAwayOnceAdsAreRemoved) {
    auto& object = platform::SceneObject::create("RemoveAds");
    object.add<platform::Button>();
    auto& checker = object.add<IAPButtonCheckerScript>();
    frame();
    ASSERT_TRUE(checker.btnInside);
    KVOConst::isInternetConnection = false;
    advance(0.3f);
    EXPECT_FALSE(checker.btnInside->isEnabled());
    KVOConst::isInternetConnection = true;
    advance(0.3f);
    EXPECT_TRUE(checker.btnInside->isEnabled());
    RuvOruz::cf()->isFullVersionBought = true;
    advance(0.25f);
    EXPECT_FALSE(object.activeSelf());
}

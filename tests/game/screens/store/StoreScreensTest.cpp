/*
 * Tests the purchase screens against a local store that writes to the test's own files, so a write
 * can be made to fail or the process to stop at a chosen file. A purchase goes from a button or
 * the manager to the store, waits there for the answer kept in confirm, and comes back as a grant
 * of diamonds or money once time is advanced. The later tests break this path at each file it
 * writes and relaunch the game. They hold that a purchase is paid exactly once, and into the slot
 * it was made in.
 */
#include "framework/logging/KVOConst.h"
#include "game/screens/rewards/RewardAchieveGUI.h"
#include "game/screens/store/ButtonIAPMoneyScript.h"
#include "game/screens/store/IAPButtonCheckerScript.h"
#include "game/screens/store/RuvOruzGrants.h"
#include "game/screens/store/ShopIAPAction.h"
#include "game/screens/store/SpecialOfferDialogGUI.h"
#include "game/screens/store/SpecialPackDialog.h"
#include "game/state/Config.h"
#include "game/state/saves/SaveStore.h"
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

#include <chrono>
#include <filesystem>

namespace {

using screens_test::ScreensFixture;
using Answer = platform::StandInBehaviour::Answer;

/// The game's screens over the local store, whose confirmation the test answers, and the game's grants.
struct Store : ScreensFixture {
    std::shared_ptr<platform::LocalStore> local;
    // Empty until the store asks for confirmation; calling it with true buys and with false
    // refuses.
    std::function<void(bool)> confirm;
    GCPurchase* manager = nullptr;

    Store() {
        // The grants are installed before the store starts, because a purchase left waiting is
        // handed over as soon as the store connects.
        GameGrants::install(std::make_shared<RuvOruzGrants>());
        startStore();
    }
    ~Store() override {
        // The store and its manager go first, while the service and the grants they may call are
        // still installed.
        stopStore();
        KVOStore::setService(nullptr);
        GameGrants::install(nullptr);
    }
    // Kept out of the constructor's body because a gtest ASSERT contains a return and cannot stand
    // in a constructor. Each call makes a new LocalStore on the same store.json, so purchases kept
    // by the previous one are found again.
    void startStore() {
        local = std::make_shared<platform::LocalStore>(
            *files, dataFolder.path() + "/store.json",
            [](std::function<void()> call) { KVO::runOnMain(std::move(call)); }, GenPurchase::localPrices(),
            GenPurchase::localTitles());
        // The store's question is parked instead of answered, which lets a test look at the state
        // in between and choose the answer.
        local->setConfirmer(
            [this](const platform::StoreProduct&, std::function<void(bool)> answer) { confirm = std::move(answer); });
        KVOStore::setService(local);
        manager = &platform::SceneObject::create("Purchases").add<GCPurchase>();
        manager->initIAP();
        // The store posts its answers to the main thread, so they arrive only while frames run;
        // this gives it time to connect.
        advance(1.5f);
        ASSERT_TRUE(KVOStore::get().ready);
    }
    void stopStore() {
        // Asks for an existing store only, so stopping never creates one. With manager set to null
        // as well, a second stop, as from the destructor, does no harm.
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
    // The index is checked: a row outside the list throws instead of reading past its end.
    ButtonIAPMoneyScript& row(int p) { return *shop().btnDiamonds.at(std::size_t(p)); }

    /// The preferences on the test's files, read again from the disk, as a new process reads them.
    void readPreferencesFromTheFiles() {
        KVOPrefs::install(files, dataFolder / KVOPrefs::fileName);
        platform::ServicePreferences::install(&KVOPrefs::store());
    }
    /// Buys a product, confirmed in the store's dialog.
    void buy(const std::string& ski) {
        manager->onPurchaseItem(ski, [](KVOPurchaseResponse) {});
        advance(0.2f);
        ASSERT_TRUE(confirm);
        // The answer is taken out as it is given, so the next purchase cannot pass the ASSERT
        // above with an old one.
        std::exchange(confirm, {})(true);
        advance(0.5f);
    }
    /// The process ends, whatever it still had to write, and a new one plays `slot` on the same files, with
    /// the store connected again; a slot without a game starts a new one.
    void relaunch(int slot = 1) {
        // The old store and facade are torn down while the files still refuse writes, so anything
        // they try to save on the way out is lost, as it would be in a real stop. Only then are
        // the switches cleared. Cleared earlier, a late save could repair what the test had
        // broken.
        stopStore();
        RuvOruz::get()->object().destroy();
        frame();
        files->stopAtWriteTo.clear();
        files->stopAfterWriteTo.clear();
        files->failWritesTo.clear();
        files->stopped = false;
        // Drops whatever was only in memory: from here on the preferences hold just what reached
        // the disk.
        readPreferencesFromTheFiles();
        facade = &makeFacade();
        facade->activeSaveSlot = slot;
        facade->loadGame();
        // A slot without a save gets a playable game, so the steps below can count on one.
        if (!facade->newGameData) facade->newGameData = std::make_unique<GameSaveData>(saves_test::playableSlot());
        loadScene(2);
        // Money still owed is applied to the loaded slot, so this has to follow loadGame.
        facade->applyPendingPurchaseMoney();
        // The old pointer belonged to the facade destroyed above, so save has to be fetched again
        // before a test reads it.
        save = RuvOruz::game();
        makeUiRoot();
        // Comes last, since the store may deliver a waiting purchase at once and that needs a
        // loaded game to go into.
        startStore();
        advance(0.5f);
    }
};

/// What goes wrong while a purchase is handed to the game.
struct Interruption {
    const char* name;
    // Sets a stop or a failure on the test's files, just before the purchase is made.
    std::function<void(ruvoruz_test::TestFiles&)> apply;
    /// False where nothing can be kept: the purchase then waits with the store and comes at the next start.
    bool paidAtOnce = true;
    /// The configuration's legacy companion is old enough to be written again by the next save.
    bool companionDue = false;
};

struct Pack {
    const char* name;
    // A function, so the product's id is asked for when the test runs and not while the list of
    // cases is being built.
    std::function<std::string()> ski;
    std::int32_t diamonds;
    std::int64_t money;
};

using Interrupted = std::tuple<Interruption, Pack>;

// gtest finds these overloads through the namespace of their argument, so they have to stay beside
// the two types; without them a failure would print the parameters as raw bytes.
void PrintTo(const Interruption& interruption, std::ostream* out) { *out << interruption.name; }
void PrintTo(const Pack& pack, std::ostream* out) { *out << pack.name; }

struct StoreInterrupted : Store, testing::WithParamInterface<Interrupted> {};

} // namespace

// The captions and prices are compared in the order of iapMoneyList, so the four amounts must
// follow that order. Only the third row is checked for the highlight colour, with the first as its
// plain counterpart.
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

// Coming back online is not enough by itself: the panel is hidden and shown again before the price
// is expected.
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
    // The list of transactions already granted is kept in the preferences; its last entry is the
    // purchase just made.
    const auto delivered =
        platform::Json::parse(platform::ServicePreferences::store().getString(KVOStore::DELIVERED_KEY, "[]"));
    ASSERT_FALSE(delivered.empty());
    stopStore();
    const std::string storeFile = dataFolder.path() + "/store.json";
    platform::Json json = platform::Json::parse(files->readText(storeFile).value());
    // The entry carries the same transaction id as the granted purchase, which makes it a repeat
    // and not a second purchase. The file is changed between stopStore and startStore, so the
    // store that is running cannot overwrite it and the next one reads it.
    json["pending"].push_back({{"id", KVOGame::IAP_MONEY_PACK_3()}, {"transaction", delivered.back()}});
    ASSERT_EQ(files->writeText(storeFile, json.dump()), platform::FileError::None);
    facade = &restart();
    startStore();
    advance(0.5f);
    // Both must hold: the store no longer waits for the transaction, and the diamonds still show a
    // single grant of 250.
    EXPECT_EQ(local->pendingCount(), 0u);
    EXPECT_EQ(RuvOruz::getDiamonds(), diamonds + 250) << "granted once";
}

TEST_F(Store, ClosingTheShopShowsAnInterstitialFirstUnlessAdsAreRemoved) {
    shop().onShow();
    click(shop().object().findChild("MainUIPanel/Close"));
    ASSERT_EQ(ads->interstitials, std::vector<int>{AdsPlacements::InterstitialAds_IapShop});
    EXPECT_TRUE(shop().object().activeSelf()) << "still open while the ad shows";
    // Ends the held ad, and the panel closes only in answer to that.
    ads->pendingInterstitials.at(0)();
    EXPECT_FALSE(shop().object().activeSelf());

    RuvOruz::cf()->isFullVersionBought = true;
    shop().onShow();
    shop().closeWithoutBuying();
    EXPECT_EQ(ads->interstitials.size(), 1u);
    EXPECT_FALSE(shop().object().activeSelf());
}

// The argument counts from 0, so 2 shows pack3. 5 has no pack of its own and leaves the third one
// on show. Buying pack 0 then adds 180 diamonds and 35000 money together, and the dialog stays up
// afterwards.
TEST_F(Store, TheSpecialPackDialogShowsOnePackAtATime) {
    SpecialPackDialog* dialog = SpecialPackDialog::create();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(SpecialPackDialog::getIfExist(), dialog);
    // Time is set running first, so the 0 read after onShowAs comes from the dialog.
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
    // A refused purchase ends the offer just as a completed one would: the delegate is called once
    // and the panel is destroyed. The offer pointer must not be used after this point.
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
    // The checker follows the connection while time passes, so every change is followed by a short
    // advance before the button is read.
    advance(0.3f);
    EXPECT_FALSE(checker.btnInside->isEnabled());
    KVOConst::isInternetConnection = true;
    advance(0.3f);
    EXPECT_TRUE(checker.btnInside->isEnabled());
    RuvOruz::cf()->isFullVersionBought = true;
    advance(0.25f);
    EXPECT_FALSE(object.activeSelf());
}

// Compares the balance three times: after the purchase, after a relaunch, and after one more save
// and relaunch. When the store stops having just kept a diamond pack, the gains read 0, 250 and
// 250; with nothing wrong they read 250, 250 and 250. A purchase that is lost shows at the second
// reading, one paid twice at the second or third.
TEST_P(StoreInterrupted, APurchaseIsPaidExactlyOnceOverARelaunch) {
    const auto& [interruption, pack] = GetParam();
    // A stopped process writes nothing more, its preferences neither.
    const testing_support::ExpectLog unsaved("Preferences not saved");
    // Puts the preferences on the test's files, where the stops and failures apply to them too.
    readPreferencesFromTheFiles();
    // Writes a complete state first, so the relaunch finds slot 1 even if the purchase never
    // reaches the disk.
    facade->forceSave();
    const std::int64_t diamonds = RuvOruz::getDiamonds(), money = save->activeMoney;
    if (interruption.companionDue)
        std::filesystem::last_write_time(dataFolder.path() + SaveStore::LEGACY_CONFIG_FILE,
                                         std::filesystem::file_time_type::clock::now() - std::chrono::days(3650));
    // Set after the save above, so it strikes the writes of the purchase and not the preparation.
    interruption.apply(*files);
    buy(pack.ski());
    const int atOnce = interruption.paidAtOnce ? 1 : 0;
    EXPECT_EQ(RuvOruz::getDiamonds(), diamonds + atOnce * pack.diamonds);
    EXPECT_EQ(save->activeMoney, money + atOnce * pack.money);

    relaunch();
    EXPECT_EQ(local->pendingCount(), 0u) << "the store has finished the purchase";
    EXPECT_EQ(RuvOruz::getDiamonds(), diamonds + pack.diamonds);
    EXPECT_EQ(save->activeMoney, money + pack.money);
    // Saves what the relaunch paid; a debt left standing in the preferences would be paid a second
    // time by the next relaunch.
    facade->forceSave();
    relaunch();
    EXPECT_EQ(RuvOruz::getDiamonds(), diamonds + pack.diamonds) << "and never again";
    EXPECT_EQ(save->activeMoney, money + pack.money) << "and never again";
    EXPECT_EQ(RuvOruz::get()->getPendingPurchaseMoney(), 0);
    EXPECT_FALSE(KVOPrefs::store().has(RuvOruz::PENDING_PURCHASE_DIAMONDS_KEY)) << "nothing left owed";
}

// A stop right after the slot is written with a pack's money leaves the money owed in the preferences, though the
// slot holds it: a new game in another slot, played next, does not get it again.
TEST_F(Store, MoneyTheSlotWasWrittenWithBeforeAStopIsNotPaidIntoANewGameInAnotherSlot) {
    const testing_support::ExpectLog unsaved("Preferences not saved");
    readPreferencesFromTheFiles();
    facade->forceSave();
    const std::int64_t money = save->activeMoney;
    files->stopAfterWriteTo = "savedGames1";
    buy(KVOGame::IAP_MONEY_SPECIAL_1_SKI());
    // Makes sure the stop really happened; without it the rest would only check an ordinary
    // purchase.
    ASSERT_TRUE(files->stopped);

    relaunch(2);
    EXPECT_EQ(save->activeMoney, saves_test::playableSlot().activeMoney) << "the new game gets none of it";
    EXPECT_EQ(facade->getPendingPurchaseMoney(), 0);
    // Keeps the new game of slot 2 before the relaunch goes back to slot 1, whose file already
    // holds the 35000 from before the stop.
    facade->forceSave();
    relaunch();
    EXPECT_EQ(save->activeMoney, money + 35000) << "slot 1 holds it";
}

std::vector<Interrupted> interruptedPurchases() {
    using ruvoruz_test::TestFiles;
    // The two trailing flags default to paid at once and companion not due. A purchase is not paid
    // at once in the three cases where the preferences never get written: a stop at their first
    // write, a stop when the store file is written, and a failure to write them. Failures of the
    // slot or the configuration do not hold the payment back.
    const Interruption interruptions[] = {
        {"nothing goes wrong", [](TestFiles&) {}},
        {"it stops at the first write of the preferences", [](TestFiles& f) { f.stopAtWriteTo = KVOPrefs::fileName; },
         false},
        {"it stops once the preferences are written", [](TestFiles& f) { f.stopAfterWriteTo = KVOPrefs::fileName; }},
        {"it stops once the slot is written", [](TestFiles& f) { f.stopAfterWriteTo = "savedGames"; }},
        {"it stops once the configuration is written", [](TestFiles& f) { f.stopAfterWriteTo = "config.dgs"; }},
        {"it stops once the store has kept the purchase", [](TestFiles& f) { f.stopAfterWriteTo = "store.json"; },
         false},
        {"the configuration cannot be written", [](TestFiles& f) { f.failWritesTo = "config.dgs"; }},
        {"the configuration cannot be written but its legacy companion can",
         [](TestFiles& f) { f.failWritesTo = "config.dgs"; }, true, true},
        {"the slot cannot be written", [](TestFiles& f) { f.failWritesTo = "savedGames"; }},
        {"the preferences cannot be written", [](TestFiles& f) { f.failWritesTo = KVOPrefs::fileName; }, false},
    };
    const Pack packs[] = {
        {"diamond pack", [] { return KVOGame::IAP_MONEY_PACK_3(); }, 250, 0},
        {"special pack", [] { return KVOGame::IAP_MONEY_SPECIAL_1_SKI(); }, 180, 35000},
    };
    // Crosses every interruption with both packs, ten times two, so twenty cases: one pack gives
    // diamonds only, the other diamonds and money, which are kept in different files.
    std::vector<Interrupted> cases;
    for (const Interruption& interruption : interruptions)
        for (const Pack& pack : packs) cases.emplace_back(interruption, pack);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Stops, StoreInterrupted, testing::ValuesIn(interruptedPurchases()),
                         [](const testing::TestParamInfo<Interrupted>& info) {
                             // gtest accepts only letters, digits and underscores in a case name
                             // and requires each to be unique. "diamond pack" with "nothing goes
                             // wrong" becomes "diamondpack_nothinggoeswrong", so new entries must
                             // still differ once their spaces are gone.
                             std::string name =
                                 std::string(std::get<1>(info.param).name) + "_" + std::get<0>(info.param).name;
                             // The cast matters because isalnum is undefined for negative values,
                             // which a plain char can hold.
                             std::erase_if(
                                 name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '_'; });
                             return name;
                         });

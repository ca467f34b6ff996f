/*
 * Runs purchases and restores end to end, from GCPurchase through KVOStore to a file-backed
 * platform::LocalStore, and checks both the responses and the goods granted. A request on the
 * manager makes the store call its confirmer, the test answers yes or no through confirm, and
 * later frames bring the response to the callback. The behaviour fields of the local store make it
 * succeed, fail or stay silent. start() builds the chain and stop() takes it down, so calling both
 * over the same file plays a restart of the app. Grants are read from the recording game and from
 * the preferences, which outlive stop().
 */
#include "framework/gui/KVOWaitingPanel.h"
#include "platform/services/LocalStore.h"
#include "platform/services/ServicePreferences.h"
#include "platform/ui/Label.h"
#include "services/game_services/KVOGame.h"
#include "services/purchases/GCPurchase.h"
#include "services/purchases/KVOStore.h"
#include "services/purchases/PurchaseLogic.h"
#include "services/purchases/StoreConfirmPanel.h"
#include "tests/services/MonetisationFixture.h"
#include "tests/support/LogCapture.h"

#include <fstream>
#include <optional>

namespace {

using Answer = platform::StandInBehaviour::Answer;
using Response = KVOPurchaseResponse;

// The fixture and KVOStore share one local store, so a test can change its behaviour fields in
// place after the connection is made.
struct Purchases : MonetisationFixture {
    // The base fixture sets folder before this initialiser runs.
    std::string storeFile = folder / "store.json";
    std::shared_ptr<platform::LocalStore> local;
    // The answer to the store's latest question. It stays set until a test clears it, so an old
    // one can be mistaken for a new question.
    std::function<void(bool)> confirm;
    // Owned by its scene object, so the pointer dies with that object and stop() resets it.
    GCPurchase* manager = nullptr;

    // start() returns void and may therefore use ASSERT_TRUE, which a constructor cannot hold.
    Purchases() { start(); }
    ~Purchases() override {
        stop();
        // The service is set through a static call and its confirmer captures this fixture, so it
        // must not stay installed after the fixture is gone.
        KVOStore::setService(nullptr);
    }

    /// A fresh process: a new store over the same file, a new adapter and manager, connected.
    void start() {
        // The store gets KVO::runOnMain for its calls, so a test has to let frames pass before it
        // looks for an effect.
        local = std::make_shared<platform::LocalStore>(
            files, storeFile, [](std::function<void()> call) { KVO::runOnMain(std::move(call)); },
            GenPurchase::localPrices(), GenPurchase::localTitles());
        // Only keeps the answer function. The purchase then hangs at the question until the test
        // calls confirm, which lets a test act while it is open.
        local->setConfirmer(
            [this](const platform::StoreProduct&, std::function<void(bool)> answer) { confirm = std::move(answer); });
        // Must come before initIAP(), so that the connection is made to this store.
        KVOStore::setService(local);
        manager = &platform::SceneObject::create("Purchases").add<GCPurchase>();
        manager->initIAP();
        advance(1.5f);
        ASSERT_TRUE(KVOStore::get().ready);
    }
    void stop() {
        // existing() may return null, for instance when a test has already called stop() and the
        // destructor calls it again.
        if (KVOStore* store = KVOStore::existing()) store->object().destroy();
        if (manager) manager->object().destroy();
        manager = nullptr;
        frame();
    }

    // Collects responses in order. Comparing the whole vector tells no answer, one answer and a
    // repeated answer apart. The callback keeps the address of this object, so it has to outlive
    // the request.
    struct Responses {
        std::vector<Response> values;
        KVOPurchaseService::Done callback() {
            return [this](Response r) { values.push_back(r); };
        }
    };
};

} // namespace

// Sends the same 250-diamond pack through five store behaviours, then overlaps two requests, asks
// for an unknown product and buys the ads product through the facade. The sections share one
// manager and one store, so a behaviour set in one carries over until it is reset.
TEST_F(Purchases, EveryPurchaseEndsOnceThroughItsCallback) {
    const std::string pack = KVOGame::IAP_MONEY_PACK_3();
    // arrange runs before the request and may be empty; answer runs once the store has asked its
    // question.
    struct Case {
        const char* name;
        std::function<void(Purchases&)> arrange;
        std::function<void(Purchases&)> answer;
        std::optional<Response> expected;
        std::int32_t diamonds;
    };
    const std::vector<Case> cases = {
        {"bought", {}, [](Purchases& t) { t.confirm(true); }, Response::Success, 250},
        {"cancelled", {}, [](Purchases& t) { t.confirm(false); }, Response::FailedOrCancel, 0},
        {"declined", [](Purchases& t) { t.local->purchaseBehaviour.answer = Answer::Fail; },
         [](Purchases& t) { t.confirm(true); }, Response::FailedOrCancel, 0},
        {"late",
         [](Purchases& t) {
             t.local->purchaseBehaviour = {Answer::Succeed, 20};
         },
         [](Purchases& t) { t.confirm(true); }, Response::Success, 250},
        {"silent", [](Purchases& t) { t.local->purchaseBehaviour.answer = Answer::Silent; },
         [](Purchases& t) {
             t.confirm(true);
             t.frames(30);
             // delFinishBuying is still set after 30 frames, which shows that the request is open
             // and that only the time-out below will end it.
             EXPECT_TRUE(t.manager->delFinishBuying) << "still waiting for the store";
             // The constant is in milliseconds while advance() takes seconds. The added second
             // puts the clock past the limit, not on it.
             t.advance(KVOPurchase::STORE_ANSWER_TIMEOUT_MS / 1000.f + 1);
         },
         Response::FailedOrCancel, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ExpectLog failures("Can't buy iap");
        // Balance and behaviour start afresh in each round, so the amounts are absolute: "late"
        // expects 250, where a balance carried over from "bought" would give 500.
        game->diamonds = 0;
        local->purchaseBehaviour = {};
        if (c.arrange) c.arrange(*this);
        Responses responses;
        manager->onPurchaseItem(pack, responses.callback());
        advance(0.2f);
        ASSERT_TRUE(confirm);
        c.answer(*this);
        // Without this the next round's ASSERT_TRUE(confirm) would pass on the old question.
        confirm = {};
        // Leaves room for the late answer, and for a second response to show up in the vector if
        // one were sent.
        frames(30);
        EXPECT_EQ(responses.values, c.expected ? std::vector<Response>{*c.expected} : std::vector<Response>{});
        EXPECT_EQ(game->diamonds, c.diamonds);
    }

    // A new request while the store still owes the last one its answer ends that one first, once.
    local->purchaseBehaviour.answer = Answer::Silent;
    Responses first, second;
    manager->onPurchaseItem(pack, first.callback());
    advance(0.2f);
    confirm(true);
    frames(5);
    manager->onPurchaseItem(pack, second.callback());
    frames(5);
    EXPECT_EQ(first.values, std::vector<Response>{Response::FailedOrCancel});
    EXPECT_TRUE(second.values.empty());
    // The test does not confirm the second request, so the time-out ends it. The first request was
    // answered when the second came in, and its count must stay at 1 through the same time-out.
    advance(KVOPurchase::STORE_ANSWER_TIMEOUT_MS / 1000.f + 1);
    EXPECT_EQ(first.values.size(), 1u);
    EXPECT_EQ(second.values, std::vector<Response>{Response::FailedOrCancel});
    confirm = {};

    local->purchaseBehaviour = {};

    // Refusals before the store is asked still answer in a later frame, never inside the call.
    testing_support::ExpectLog unknown("Current ski doesn't exist!!! nothing");
    Responses refused;
    manager->onPurchaseItem("nothing", refused.callback());
    EXPECT_TRUE(refused.values.empty());
    frame();
    EXPECT_EQ(refused.values, std::vector<Response>{Response::FailedOrCancel});

    // The facade's wrapper maps an owned product to true and removes the ads.
    const std::string noAds = KVOGame::IAP_REMOVE_ADS();
    std::vector<bool> bought;
    facade->onPurchaseItem(noAds, [&](bool ok) { bought.push_back(ok); });
    advance(0.2f);
    confirm(true);
    frames(5);
    // No confirm() follows this request. The product is already owned, so the answer is true
    // without a second yes from the player.
    facade->onPurchaseItem(noAds, [&](bool ok) { bought.push_back(ok); });
    advance(0.2f);
    frames(5);
    EXPECT_EQ(bought, (std::vector<bool>{true, true}));
    EXPECT_TRUE(game->adsRemoved);
    EXPECT_TRUE(manager->isProductBought(noAds));
    EXPECT_EQ(KVOPurchase::responseForFailure("x itemalreadyowned"), Response::FailedOrCancel);
}

// The player can leave a purchase that the store does not answer. Leaving ends the request as
// FailedOrCancel, and the later time-out must not answer it again.
TEST_F(Purchases, AStoreThatStaysSilentLetsThePlayerOnAfterAFewSeconds) {
    local->purchaseBehaviour.answer = Answer::Silent;
    Responses responses;
    manager->onPurchaseItem(KVOGame::IAP_MONEY_PACK_3(), responses.callback());
    advance(0.2f);
    ASSERT_TRUE(confirm);
    confirm(true);
    confirm = {};
    auto* waiting = dynamic_cast<KVOWaitingPanel*>(KVO::findUI("LoadingIAP"));
    ASSERT_NE(waiting, nullptr);
    ASSERT_TRUE(waiting->object().activeSelf());
    // Panel and button are used again for the sign-in below, which works because the panel is
    // hidden after use and not destroyed.
    platform::SceneObject* goOn = waiting->btnGoOn.get();
    ASSERT_NE(goOn, nullptr);
    // Counted from the request, 3.7 seconds have passed after this step and 4.45 after the next,
    // so the button has to appear between the two.
    advance(3.5f);
    EXPECT_FALSE(goOn->activeSelf()) << "a slow store gets a few seconds first";
    advance(0.75f);
    ASSERT_TRUE(goOn->activeInHierarchy());
    waiting->onClickGoOn();
    frames(3);
    EXPECT_EQ(responses.values, std::vector<Response>{Response::FailedOrCancel});
    EXPECT_FALSE(waiting->object().activeSelf());
    advance(KVOPurchase::STORE_ANSWER_TIMEOUT_MS / 1000.f + 1);
    EXPECT_EQ(responses.values.size(), 1u) << "the watchdog finds the request already ended";

    // Over a sign-in there is no purchase to end: the way on only hides the panel.
    KVO::startLoadingIAP();
    frames(2);
    advance(4.25f);
    ASSERT_TRUE(goOn->activeInHierarchy());
    waiting->onClickGoOn();
    frames(2);
    EXPECT_FALSE(waiting->object().activeSelf());
}

// The manager is created without initIAP(), so the request itself has to begin the connection. It
// is refused in the next frame and does not wait for the connection to finish.
TEST_F(Purchases, NotConnectedAnswersLaterAndConnects) {
    stop();
    // start() is not called again, so this is still the store that the constructor installed. Its
    // silence keeps the connection from completing while the test looks at it.
    local->initBehaviour.answer = Answer::Silent;
    manager = &platform::SceneObject::create("Purchases").add<GCPurchase>();
    Responses responses;
    testing_support::ExpectLog notConnected("Iaps service is not connected!!!");
    manager->onPurchaseItem(KVOGame::IAP_MONEY_PACK_1(), responses.callback());
    EXPECT_TRUE(responses.values.empty());
    frame();
    EXPECT_EQ(responses.values, std::vector<Response>{Response::FailedOrCancel});
    // Without a connection there is no price, and this placeholder is returned.
    EXPECT_EQ(manager->getProductPriceFor(KVOGame::IAP_MONEY_PACK_1()), " - ");
    // Either flag shows that the refused request set the connection going.
    EXPECT_EQ(KVOStore::get().waitingForServices || KVOStore::get().purchasingStarting, true);
}

// Three ways a delivery can come twice: a special pack handed over again after a restart, a grant
// that threw, and a granted transaction that the store still lists as pending.
TEST_F(Purchases, APackIsGrantedOnceOverARepeatedDeliveryAndARestart) {
    // A special pack handed over twice grants once; the marker outlives the process.
    const std::string special = KVOGame::IAP_MONEY_SPECIAL_1_SKI();
    // Hands over a product without any request on the manager, so what is granted here does not
    // depend on a waiting callback.
    local->deliverOutsideTheApp(special);
    frames(3);
    EXPECT_EQ(game->diamonds, 180);
    EXPECT_EQ(game->money, 35000);
    EXPECT_EQ(game->confirmations.size(), 1u);
    stop();
    start();
    local->deliverOutsideTheApp(special);
    frames(3);
    EXPECT_EQ(game->diamonds, 180);
    EXPECT_TRUE(log.has("Purchase was already delivered: " + special));

    // A diamond pack whose grant failed stays with the store and is granted at the next start.
    struct Failing : RecordingGame {
        bool fail = true;
        void addDiamonds(std::int32_t amount, std::string_view label) override {
            // std::exchange clears the flag before the throw, so just the first grant fails and
            // the retry after the restart goes through. The base method is not reached, which
            // leaves diamonds at 0.
            if (std::exchange(fail, false)) throw std::runtime_error("disk full");
            RecordingGame::addDiamonds(amount, label);
        }
    };
    auto failing = std::make_shared<Failing>();
    // From here grants go to this object, so the checks below read failing and no longer game.
    GameGrants::install(failing);
    const std::string pack = KVOGame::IAP_MONEY_PACK_2();
    {
        testing_support::ExpectLog pending("disk full");
        local->deliverOutsideTheApp(pack);
        frames(3);
    }
    EXPECT_EQ(failing->diamonds, 0);
    // A grant that throws must not complete the purchase. The pending entry is what brings the
    // pack back after the restart.
    EXPECT_EQ(local->pendingCount(), 1u);
    stop();
    // Replaces local with a new store that has read the file, so the pending count below is that
    // of the new process.
    start();
    frames(3);
    EXPECT_EQ(failing->diamonds, 70);
    EXPECT_EQ(local->pendingCount(), 0u);

    // Handed over again with the same transaction after it was granted (the app stopped before completing).
    std::string text;
    {
        std::ifstream in(storeFile);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The delivered transactions are kept in the preferences as a JSON array with the newest last,
    // so back() is the transaction of the pack just granted.
    const auto delivered =
        platform::Json::parse(platform::ServicePreferences::store().getString(KVOStore::DELIVERED_KEY, "[]"));
    auto json = platform::Json::parse(text);
    // Puts the granted transaction back among the pending ones. The adapter has to know it by its
    // transaction and complete it without a grant: 70 diamonds, not 140, and a purchase count of
    // 1.
    json["pending"].push_back({{"id", pack}, {"transaction", delivered.back()}});
    stop();
    // Written between stop() and start() so that the new store loads the edited text. The
    // temporary stream closes at the end of this statement, before start() reads the file.
    std::ofstream(storeFile) << json.dump();
    start();
    frames(3);
    EXPECT_EQ(failing->diamonds, 70);
    EXPECT_EQ(local->pendingCount(), 0u);
    EXPECT_EQ(failing->purchaseCount, 1);
}

// A restore with nothing owned answers FailedOrCancel; one that finds owned products answers
// Success once, however many it applies.
TEST_F(Purchases, RestoreAppliesOwnedProductsAndReportsOnce) {
    Responses nothing;
    manager->onRestorePurchase(nothing.callback());
    advance(0.3f);
    EXPECT_EQ(nothing.values, std::vector<Response>{Response::FailedOrCancel});

    for (const std::string& id : {KVOGame::IAP_MONEY_SPECIAL_3_SKI(), KVOGame::IAP_REMOVE_ADS()}) {
        local->deliverOutsideTheApp(id);
        frames(3);
    }
    *game = RecordingGame();
    // With the game reset and this entry removed, what is found after the restore was put there by
    // the restore and not by the deliveries above.
    platform::ServicePreferences::store().remove(KVOGame::IAP_MONEY_SPECIAL_3_SKI());
    Responses restored;
    manager->onRestorePurchase(restored.callback());
    advance(0.1f);
    // A diamond pack handed over while the restore runs is a purchase, and is granted.
    local->deliverOutsideTheApp(KVOGame::IAP_MONEY_PACK_1());
    advance(0.3f);
    EXPECT_EQ(restored.values, std::vector<Response>{Response::Success});
    EXPECT_TRUE(game->adsRemoved);
    // The restored special pack gets its entry back but pays nothing again: money stays 0, the 30
    // diamonds come from the pack handed over meanwhile, and that pack alone is counted as a
    // purchase.
    EXPECT_EQ(platform::ServicePreferences::store().getInt(KVOGame::IAP_MONEY_SPECIAL_3_SKI(), 0), 100);
    EXPECT_EQ(game->diamonds, 30);
    EXPECT_EQ(game->money, 0);
    EXPECT_EQ(game->purchaseCount, 1);
}

TEST_F(Purchases, TheProductRules) {
    // In these calls the result is the position of a flag that is false, or 0 when all three are
    // true. With no flag set the amount decides: 50 gives 3 and 250 gives 2.
    EXPECT_EQ(PurchaseLogic::chooseDailyPack(150, true, false, false), 2);
    EXPECT_EQ(PurchaseLogic::chooseDailyPack(50, false, false, false), 3);
    EXPECT_EQ(PurchaseLogic::chooseDailyPack(250, false, true, true), 1);
    EXPECT_EQ(PurchaseLogic::chooseDailyPack(250, false, false, false), 2);
    EXPECT_EQ(PurchaseLogic::chooseDailyPack(0, true, true, true), 0);
    // Adds one and stops at 10, so 9 and 10 both give 10. A negative count is taken as 0, so -3
    // gives 1.
    EXPECT_EQ(PurchaseLogic::getNewPurchaseCount(9), 10);
    EXPECT_EQ(PurchaseLogic::getNewPurchaseCount(10), 10);
    EXPECT_EQ(PurchaseLogic::getNewPurchaseCount(-3), 1);
    EXPECT_TRUE(PurchaseLogic::isRepeatDelivery(KVOGame::IAP_MONEY_SPECIAL_2_SKI(), 0, 5));
    EXPECT_FALSE(PurchaseLogic::isRepeatDelivery(KVOGame::IAP_MONEY_PACK_1(), 100, 5));
    EXPECT_EQ(GenPurchase::productList().size(), 10u);
    // The older ads-removal constant is the catalogue's ads-removal product, with local and with set ids.
    EXPECT_EQ(KVOGame::IAP_REMOVE_ADS_OLD_IOS(), KVOGame::IAP_REMOVE_ADS());
    // The settings are shared by the whole process, so they are kept here and put back below.
    const platform::AccountSettings saved = platform::AccountSettings::current();
    auto settings = saved;
    // The two names get different ids on purpose: the older constant must follow IAP_REMOVE_ADS
    // and ignore an id set under its own name.
    settings.productIds = {{"IAP_REMOVE_ADS", "com.example.noads"}, {"IAP_REMOVE_ADS_OLD_IOS", "com.example.other"}};
    platform::AccountSettings::set(settings);
    EXPECT_EQ(KVOGame::IAP_REMOVE_ADS_OLD_IOS(), "com.example.noads");
    EXPECT_TRUE(KVOPurchase::productIds(GenPurchase::productList()).contains(KVOGame::IAP_REMOVE_ADS_OLD_IOS()));
    platform::AccountSettings::set(saved);

    // In the main menu money is kept for the next game and the HUD is left alone; the ads product shows nothing.
    engine.registerScene(1, "Menu", [](platform::Scene&) {});
    engine.loadScene(1);
    frame();
    game->sceneIndex = 1;
    local->deliverOutsideTheApp(KVOGame::IAP_MONEY_SPECIAL_2_SKI());
    local->deliverOutsideTheApp(KVOGame::IAP_REMOVE_ADS());
    frames(3);
    EXPECT_EQ(game->money, 120000);
    EXPECT_EQ(game->specialPackRefreshes, 0);
    EXPECT_EQ(game->confirmations, (std::vector<PurchaseReward>{{200, 120000, false}}));
    // Both deliveries count as purchases, although only the pack gives a confirmation.
    EXPECT_EQ(game->purchaseCount, 2);
}

TEST_F(Purchases, TheLocalStoreAsksInADialogThatChargesNothing) {
    // Replaces the fixture's confirmer, so confirm stays empty here and the answer comes from the
    // panel's own buttons.
    local->setConfirmer(StoreConfirmPanel::present);
    testing_support::ExpectLog cancelled("UserCancelled");
    Responses responses;
    manager->onPurchaseItem(KVOGame::IAP_MONEY_PACK_4(), responses.callback());
    advance(0.2f);
    auto* panel = dynamic_cast<StoreConfirmPanel*>(KVO::findUI(StoreConfirmPanel::panelName));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->object().activeSelf());
    // The product by its name and price, as a store lists it, never by its id.
    EXPECT_EQ(panel->tvProduct->text, "1,300 Diamonds");
    EXPECT_EQ(panel->tvPrice->text, "26.00 €");
    KVOGuiPanelInterface* waiting = KVO::findUI("LoadingIAP");
    ASSERT_TRUE(waiting && waiting->object().activeSelf());
    // Both panels are active at once, so the drawing order decides whether the player can see the
    // question.
    EXPECT_TRUE(drawnAbove(panel->object(), waiting->object())) << "the store's dialog covers the waiting panel";
    auto* note = panel->object().findChild("MainUIPanel/Note")->get<platform::Label>();
    EXPECT_NE(note->text.find("No money is charged"), std::string::npos);
    // Closing the dialog answers no: the request ends as cancelled and nothing is granted.
    panel->onClickClose();
    frames(3);
    EXPECT_EQ(responses.values, std::vector<Response>{Response::FailedOrCancel});
    EXPECT_EQ(game->diamonds, 0);
}

TEST_F(Purchases, ARestoreEndedWithoutTheStoresAnswerEndsInTheStoreToo) {
    // Each way a restore's request can end while the store owes it an answer; a diamond pack bought next must
    // end its own request as bought, not be taken for part of the restore.
    struct Case {
        const char* name;
        Answer store;
        /// Null: the pack is asked for in the same frame, before the store was asked to restore.
        std::function<void(Purchases&)> end;
    };
    // In the first two cases the restore is over before the pack is requested, by time-out or by
    // the player's button. In the last two the request for the pack is what ends it.
    const std::vector<Case> cases = {
        {"the watchdog", Answer::Silent,
         [](Purchases& t) { t.advance(KVOPurchase::STORE_ANSWER_TIMEOUT_MS / 1000.f + 1); }},
        {"the way on", Answer::Silent,
         [](Purchases& t) {
             t.advance(5);
             auto* waiting = dynamic_cast<KVOWaitingPanel*>(KVO::findUI("LoadingIAP"));
             ASSERT_TRUE(waiting && waiting->btnGoOn && waiting->btnGoOn->activeInHierarchy());
             waiting->onClickGoOn();
         }},
        {"a new request", Answer::Silent, [](Purchases&) {}},
        {"a new request before the store was asked", Answer::Succeed, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *game = RecordingGame();
        local->restoreBehaviour.answer = c.store;
        Responses restore, buy;
        manager->onRestorePurchase(restore.callback());
        if (c.end) {
            advance(0.2f);
            c.end(*this);
            frames(3);
        }
        manager->onPurchaseItem(KVOGame::IAP_MONEY_PACK_1(), buy.callback());
        advance(0.2f);
        ASSERT_TRUE(confirm);
        // Empties confirm before calling it, so the next round has to receive a question of its
        // own.
        std::exchange(confirm, {})(true);
        frames(5);
        EXPECT_EQ(restore.values, std::vector<Response>{Response::FailedOrCancel});
        EXPECT_EQ(buy.values, std::vector<Response>{Response::Success});
        EXPECT_EQ(game->diamonds, 30);
        EXPECT_FALSE(KVOStore::get().onRestoreDone) << "the store is left restoring";
    }

    // A store whose handler throws for one restored product goes on with the others and ends the restore.
    for (const std::string& id : {KVOGame::IAP_MONEY_SPECIAL_3_SKI(), KVOGame::IAP_REMOVE_ADS()}) {
        local->deliverOutsideTheApp(id);
        frames(3);
    }
    struct Failing : RecordingGame {
        int configFailures = 1;
        void saveConfig() override {
            // The counter goes from 1 to 0 on the first save, which throws. Later saves find 0 or
            // less and go through.
            if (configFailures-- > 0) throw std::runtime_error("disk full");
            RecordingGame::saveConfig();
        }
    };
    auto failing = std::make_shared<Failing>();
    // Installed after the deliveries above, so that their saves do not use up the single failure
    // meant for the restore.
    GameGrants::install(failing);
    local->restoreBehaviour = {};
    Responses restored;
    manager->onRestorePurchase(restored.callback());
    advance(0.3f);
    EXPECT_EQ(restored.values, std::vector<Response>{Response::Success});
    EXPECT_EQ(failing->configSaves, 1) << "the second product was applied";
    EXPECT_FALSE(KVOStore::get().onRestoreDone);
    EXPECT_TRUE(testing_support::logged("disk full"));
}

/*
 * Runs the game's scene with the service and game wiring in place and checks that buttons, pushes
 * and service calls reach what is wired behind them. Ads come from a local network whose presenter
 * hands the test a callback, and the test ends an ad by calling it with an outcome. The network
 * posts its calls to the main thread, so the tests step frames between an action and its check.
 * The wiring can be taken down inside a test as well as by the fixture.
 */
#include "app/GameWiring.h"
#include "app/ServiceWiring.h"
#include "framework/facade/KVOConsentStep.h"
#include "framework/facade/KVOPurchaseService.h"
#include "framework/localization/KVOLoc.h"
#include "framework/logging/KVOConst.h"
#include "game/screens/rewards/RewardAchieveGUI.h"
#include "game/screens/store/RuvOruzGrants.h"
#include "game/screens/store/ShopIAPAction.h"
#include "game/screens/store/SpecialOfferDialogGUI.h"
#include "game/state/EventSpendOn.h"
#include "platform/services/LocalAdMediation.h"
#include "platform/ui/Label.h"
#include "services/ads/AdPolicy.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/AdsPlacements.h"
#include "services/ads/MediationTulvoAds.h"
#include "services/game_services/GameServicesPanel.h"
#include "services/game_services/GenAchievement.h"
#include "services/game_services/KVOGame.h"
#include "services/game_services/KVOGameServicesNative.h"
#include "services/notifications/NotificationUtils.h"
#include "services/purchases/GCPurchase.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SinkLines.h"

namespace {

using Outcome = platform::LocalAdMediation::Outcome;

/// The game in its scene with the services wired as the app wires them, over a stand-in ad network whose
/// screen the test answers.
struct Wired : screens_test::ScreensFixture {
    // Calls from the network are queued for the main thread, not made on the spot, so their
    // effects need a frame to show.
    std::shared_ptr<platform::LocalAdMediation> network = std::make_shared<platform::LocalAdMediation>(
        [](std::function<void()> call) { KVO::runOnMain(std::move(call)); });
    // Ends the ad now on screen. Empty until one is presented, which is how a test tells that an
    // ad was shown.
    std::function<void(Outcome)> onScreen;
    // Optional so that the constructor can build them after the ad network is set, and so that a
    // test can take them down early and look at what is left.
    std::optional<app::ServiceWiring> wiring;
    std::optional<app::GameWiring> game;

    Wired() {
        network->setPresenter([this](const platform::LocalAdMediation::Placeholder&,
                                     std::function<void(Outcome)> done) { onScreen = std::move(done); });
        MediationTulvoAds::setService(network);
        // The policy's state is static and would carry over between tests, so it is reset here and
        // again in the destructor. The fixed memory and random values keep its answers independent
        // of the machine and of chance.
        AdPolicy::reset();
        AdPolicy::setMemorySource([] { return 8000; });
        AdPolicy::setRandomSource([] { return 0.9; });
        wiring.emplace(files, MULVER_SOURCE_CONTENT_DIR, dataFolder.path());
        game.emplace(files);
        frame();
    }
    ~Wired() override {
        // Taken down in the reverse of the order they were built in. Resetting an empty optional
        // does nothing, so a test that has already done this may still end here.
        game.reset();
        wiring.reset();
        frame();
        MediationTulvoAds::setService(nullptr);
        AdPolicy::reset();
    }
    AdsMgr& ads() { return *AdsMgr::get(); }
    // Brings the ads to the point where a rewarded one is ready. Starting up and loading are
    // separate steps, each followed by frames for the queued calls. A fatal failure here leaves
    // only this helper, not the calling test.
    void loadAds() {
        ads().initAds();
        frames(3);
        ads().adapter()->keepAdsLoaded();
        frames(3);
        ASSERT_TRUE(ads().isRewardAdsAvailable());
    }
    std::string rewardedUnit() { return AdsMgr::dictAdUnitIds().at(std::int32_t(AdId::DefaultRewards)); }
};

} // namespace

TEST_F(Wired, TheStartFindsTheConsentStepTheManagersTheGrantsAndTheHooks) {
    EXPECT_NE(KVOConsentStep::current(), nullptr);
    ASSERT_NE(AdsMgr::get(), nullptr);
    EXPECT_EQ(&AdsMgr::get()->object().scene(), &engine.keptScene()) << "kept across scene loads";
    ASSERT_NE(GCPurchase::get(), nullptr);
    EXPECT_EQ(KVOPurchaseService::current(), GCPurchase::get());
    // current() returns a reference, so there is always some object behind it; the cast tells
    // whether it is the game's own, and the end of this test uses it to see that it no longer is.
    EXPECT_NE(dynamic_cast<RuvOruzGrants*>(&GameGrants::current()), nullptr);
    EXPECT_NE(dynamic_cast<app::GameFacadeHooks*>(&RuvOruz::hooks()), nullptr);

    // The grants reach the facade.
    const std::int64_t diamonds = RuvOruz::getDiamonds();
    GameGrants::current().addDiamonds(7, "ads_reward");
    EXPECT_EQ(RuvOruz::getDiamonds(), diamonds + 7);
    GameGrants::current().setAdsRemoved();
    EXPECT_TRUE(GameGrants::current().isAdsRemoved());
    EXPECT_FALSE(RuvOruz::areAdsAvailable());

    // The managers hang in the kept scene, so they must still be found after another scene is
    // loaded.
    loadScene(1);
    EXPECT_NE(AdsMgr::get(), nullptr);
    EXPECT_NE(GCPurchase::get(), nullptr);
    game.reset();
    wiring.reset();
    frame();
    EXPECT_EQ(KVOConsentStep::current(), nullptr);
    EXPECT_EQ(AdsMgr::get(), nullptr);
    EXPECT_EQ(KVOPurchaseService::current(), nullptr);
    EXPECT_EQ(dynamic_cast<RuvOruzGrants*>(&GameGrants::current()), nullptr);
}

TEST_F(Wired, TheStartCallbackHandsTheRemotePolicyOverOnce) {
    testing_support::SinkLines log;
    int starts = 0;
    testing_support::ExpectLog noRecord("Something went wrong");
    RuvOruz::hooks().fetchRemoteConfig("Mulver", {}, [&starts] { ++starts; });
    EXPECT_TRUE(frameUntil([&] { return starts > 0; }));
    // Extra frames give a second call of the callback the chance to show up before the count is
    // checked.
    frames(5);
    EXPECT_EQ(starts, 1);
    RuvOruz::hooks().updateTrackingStatus();
    EXPECT_TRUE(log.has("I: AdPolicy config v"));
}

TEST_F(Wired, TheRewardDialogsAdEndsOnceForEveryEnding) {
    using Answer = platform::StandInBehaviour::Answer;
    // An empty play means that no ad reaches the screen, so there is nothing to answer.
    // lateDiamonds comes on top of what the dialog itself pays.
    struct Case {
        const char* name;
        Answer display;
        std::function<void(Wired&)> play;
        bool doubled;
        int lateDiamonds;
    };
    // The ad that never closes gets no outcome: time moves on by 181 instead, and the dialog must
    // end without doubling.
    const std::vector<Case> cases = {
        {"watched", Answer::Succeed, [](Wired& t) { t.onScreen(Outcome::Finished); }, true, 0},
        {"skipped", Answer::Succeed, [](Wired& t) { t.onScreen(Outcome::Skipped); }, false, 0},
        {"display fails", Answer::Fail, {}, false, 0},
        {"never closes", Answer::Succeed, [](Wired& t) { t.advance(181); }, false, 0},
        {"reward after the close", Answer::Succeed,
         [](Wired& t) {
             // The skip closes the ad without a reward. The reward that comes in afterwards must
             // not double the dialog's item any more; it is paid as a fixed number of diamonds
             // instead.
             t.onScreen(Outcome::Skipped);
             t.advance(2.5f);
             t.network->sendReward(t.rewardedUnit());
         },
         false, AdsMgr::LATE_REWARD_DIAMONDS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one preference store, so what an earlier one left under this key is
        // cleared.
        KVOPrefs::store().remove("ADS_DOUBLE_YOUR_REWART");
        // Undoes the Fail of an earlier case. The case's own answer is set only once the offer is
        // showing.
        network->showBehaviour.answer = Answer::Succeed;
        loadAds();
        const std::int64_t diamonds = RuvOruz::getDiamonds();
        RewardAchieveGUI* dialog = RewardAchieveGUI::create()->onShowWithItem(
            EventSpendOn::Earn_ClaimedReward, GlobalRewardItems::create(15, "diament", RewardType::REWARD_COINS), true);
        frame();
        ASSERT_TRUE(dialog->btnAds->activeInHierarchy()) << "an ad is ready, so the offer shows";
        network->showBehaviour.answer = c.display;
        testing_support::ExpectLog failed("display");
        testing_support::ExpectLog stuck("Ad never reported closing");
        click(dialog->btnAds.get());
        frames(2);
        if (c.play) {
            // Calling an empty function would throw, so a missing ad stops the test here first.
            ASSERT_TRUE(onScreen);
            c.play(*this);
        }
        // Without this the next case could take the old callback for a new ad on screen.
        onScreen = {};
        advance(3);
        // The 15 are paid however the ad ends: watched gives 30, skipped 15, and the late reward
        // 15 plus LATE_REWARD_DIAMONDS, while the item shown stays at 15.
        EXPECT_EQ(RuvOruz::getDiamonds() - diamonds, 15 * (c.doubled ? 2 : 1) + c.lateDiamonds);
        EXPECT_EQ(dialog->itemsToShow.at(0).toAdd, c.doubled ? 30 : 15);
        EXPECT_FALSE(dialog->btnAds->activeSelf());
        EXPECT_FALSE(KVOAdsMgr::isAdsOpen());
        dialog->onClickClose();
    }
}

TEST_F(Wired, ClosingTheDiamondShopWaitsForItsInterstitial) {
    GCPurchase::get()->initIAP();
    advance(1.5f);
    loadAds();
    KVOConst::isFirstOpen = false;
    // Long enough since the last ad for the policy.
    clock->advance(10LL * 60 * 1000);
    ShopIAPAction* shop = ShopIAPAction::create();
    shop->onShow();
    // Closing only starts the ad here; the shop goes inactive after the ad's outcome has come
    // back.
    shop->closeWithoutBuying();
    frames(2);
    ASSERT_TRUE(onScreen) << "the policy lets the shop's interstitial through";
    EXPECT_TRUE(shop->object().activeSelf()) << "the shop waits for the ad";
    onScreen(Outcome::Finished);
    advance(1);
    EXPECT_FALSE(shop->object().activeSelf());
}

TEST_F(Wired, TheGameServiceButtonsOpenAPanelOfUnlocksAndBestScores) {
    // Empty until the log-in has answered, whichever way it answers.
    std::optional<bool> signedIn;
    KVOGameServicesNative::logIn([&](bool ok) { signedIn = ok; });
    ASSERT_TRUE(frameUntil([&] { return signedIn.has_value(); }));
    KVOGameServicesNative::showAchievements();
    frames(3);
    auto* panel = dynamic_cast<GameServicesPanel*>(KVO::findUI(GameServicesPanel::panelName));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->tvSummary->text, KVOLoc::Get("services_nothing_yet"));
    // The row objects stay in the panel and are switched off when unused, so an empty list means
    // inactive rows, not missing ones.
    const platform::SceneObject* rows = panel->object().findChild("MainUIPanel/Rows");
    for (std::size_t i = 0; i < rows->childCount(); ++i)
        EXPECT_FALSE(rows->child(i).activeInHierarchy()) << "nothing unlocked shows no row";
    panel->onClickClose();

    const std::string achievement = GenAchievement::idFor(GenAchievement::entries()[1].key);
    // Collects both answers, so one wait covers the two submissions in whichever order they come
    // back.
    std::vector<bool> done;
    KVOGameServicesNative::submitAchievement(achievement, [&](bool ok) { done.push_back(ok); });
    KVOGameServicesNative::submitScore(4321, KVOGame::LEADERBOARD_SCORE(), [&](bool ok) { done.push_back(ok); });
    EXPECT_TRUE(frameUntil([&] { return done.size() == 2; }));

    KVOGameServicesNative::showAchievements();
    frames(3);
    // The panel is opened again rather than made anew, so the pointer found above is still the
    // right one.
    EXPECT_TRUE(panel->object().activeSelf());
    EXPECT_EQ(panel->rows.size(), 1u);
    EXPECT_NE(panel->tvSummary->text.find("1 / 64"), std::string::npos) << panel->tvSummary->text;
    EXPECT_TRUE(panel->getObjectAt(0)->activeInHierarchy());
    panel->onClickClose();

    KVOGameServicesNative::showLeaderboard(KVOGame::LEADERBOARD_SCORE());
    frames(3);
    EXPECT_TRUE(panel->object().activeSelf());
    // Fatal, because the rows are indexed next. The submitted 4321 stands in the first row; the
    // second, for which nothing was submitted, carries a dash.
    ASSERT_EQ(panel->rows.size(), 4u);
    EXPECT_NE(panel->rows[0].find("4321"), std::string::npos) << panel->rows[0];
    EXPECT_NE(panel->rows[1].find('-'), std::string::npos);
}

TEST_F(Wired, AnOfferPushShowsTheSpecialOfferWhileRemindersAreOn) {
    // The game's start connects the store before any push is read; the offer shows its pack's price.
    GCPurchase::get()->initIAP();
    // The closed case comes first, while no offer panel exists yet, so finding none proves that
    // the push was ignored.
    facade->setNotificationEnabled(false);
    NotificationUtils::handlePushType(MulverNotificationType::SpecialOffersSales);
    frames(2);
    EXPECT_EQ(KVO::findUI(SpecialOfferDialogGUI::panelName), nullptr);

    facade->setNotificationEnabled(true);
    // A different kind of push from the one above must lead to the same offer dialog.
    NotificationUtils::handlePushType(MulverNotificationType::DailyFreeDiamondsAds);
    frames(2);
    KVOGuiPanelInterface* offer = KVO::findUI(SpecialOfferDialogGUI::panelName);
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->object().activeInHierarchy());
    offer->onClickClose();
    frames(2);
}

#include "framework/facade/KVOPrefs.h"
#include "framework/gui/KVOWaitingPanel.h"
#include "framework/utils/KVOUtils.h"
#include "platform/services/LocalAdMediation.h"
#include "platform/ui/Label.h"
#include "services/ads/AdId.h"
#include "services/ads/AdLoadTracker.h"
#include "services/ads/AdPlaceholderPanel.h"
#include "services/ads/AdPolicy.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/AdsPlacements.h"
#include "services/ads/MediationTulvoAds.h"
#include "tests/services/MonetisationFixture.h"
#include "tests/support/LogCapture.h"

#include <optional>

namespace {

using Answer = platform::StandInBehaviour::Answer;
using Outcome = platform::LocalAdMediation::Outcome;
// A distinctive text, so that finding it in any log line means the key leaked.
constexpr const char* secretKey = "Zq7-secret-sdk-key-never-in-a-log";

struct Ads : MonetisationFixture {
    std::shared_ptr<platform::LocalAdMediation> network = std::make_shared<platform::LocalAdMediation>(
        [](std::function<void()> call) { KVO::runOnMain(std::move(call)); });
    // Ends the ad that is on screen. It is empty until the network shows one, so tests check it to
    // prove that an ad really appeared.
    std::function<void(Outcome)> onScreen;
    AdsMgr* ads = nullptr;

    Ads() {
        platform::AccountSettings settings;
        settings.otherSections["ads"] = {
            {"sdkKey", secretKey}, {"interstitialUnit", "00000000000000a0"}, {"rewardedUnit", "00000000000000b0"}};
        platform::AccountSettings::set(settings);
        // Nothing is drawn: the presenter only keeps the function that reports the ending, which
        // leaves the moment and the outcome to the test.
        network->setPresenter([this](const platform::LocalAdMediation::Placeholder&,
                                     std::function<void(Outcome)> done) { onScreen = std::move(done); });
        MediationTulvoAds::setService(network);
        AdPolicy::reset();
        AdPolicy::setMemorySource([] { return 8000; });
        AdPolicy::setRandomSource([] { return 0.9; });
        ads = &platform::SceneObject::create("Ads").add<AdsMgr>();
        frame();
    }
    ~Ads() override {
        // The manager is destroyed and a frame stepped while the network is still installed; only
        // then are the service and the policy's state cleared.
        if (ads) ads->object().destroy();
        frame();
        MediationTulvoAds::setService(nullptr);
        AdPolicy::reset();
    }

    /// Started, both ads loaded.
    void startAndLoad() {
        // Starting comes before loading, with frames after each so that the network's answers
        // arrive. A failed ASSERT leaves only this helper, and the calling test goes on.
        ads->initAds();
        frames(3);
        ads->adapter()->keepAdsLoaded();
        frames(3);
        ASSERT_TRUE(ads->isRewardAdsAvailable());
        ASSERT_TRUE(ads->isInterstitialAdAvailable(0));
    }

    /// Shows a rewarded ad or an interstitial, past the interval between ads; each end adds whether it paid
    /// (an interstitial's end adds true).
    void showAd(bool rewarded, std::vector<bool>& ends) {
        // 240 s is the baseline interval, so the policy allows the interstitial. Without this step
        // the show would end at once and no ad would appear.
        clock->advance(240'000);
        if (rewarded)
            ads->showRewardedAds(
                AdId::DefaultRewards, [&ends](bool ok) { ends.push_back(ok); }, "Game");
        else
            ads->showInterstitialAds(
                AdId::DefaultInterstitial, [&ends] { ends.push_back(true); }, "Int_Shop");
    }

    /// Every answer a callback got.
    struct Answers {
        std::vector<bool> values;
        std::function<void(bool)> callback() {
            // The callback points back to this object, so the object must outlive every ad that
            // was given the callback.
            return [this](bool v) { values.push_back(v); };
        }
    };

    /// A rewarded ad that stays on screen until the watchdog ends it; what the network can still do with it.
    std::function<void(Outcome)> rewardedAdTheWatchdogEnds(Answers& answers) {
        ads->showRewardedAds(AdId::DefaultRewards, answers.callback(), "Game");
        frames(2);
        EXPECT_TRUE(onScreen);
        const testing_support::ExpectLog stuck("Ad never reported closing");
        advance(181);
        // Moving the function out empties onScreen, so a later check sees only a newly shown ad,
        // while the caller can still close the old one.
        return std::exchange(onScreen, {});
    }
};

} // namespace

TEST_F(Ads, ARewardedAdEndsOnceForEveryEnding) {
    struct Case {
        const char* name;
        std::function<void(Ads&)> play;
        bool expected;
        int lateDiamonds;
    };
    const std::vector<Case> cases = {
        {"watched", [](Ads& t) { t.onScreen(Outcome::Finished); }, true, 0},
        {"skipped", [](Ads& t) { t.onScreen(Outcome::Skipped), t.advance(2.5f); }, false, 0},
        {"reward 1.5 s after closing",
         [](Ads& t) {
             t.onScreen(Outcome::Skipped);
             // A closed ad waits a short while for a reward that is still under way. After 1.5 s
             // the reward is in time, so the callback gets true and no diamonds are added.
             t.advance(1.5f);
             t.network->sendReward("00000000000000b0");
         },
         true, 0},
        {"reward 3 s after closing",
         [](Ads& t) {
             t.onScreen(Outcome::Skipped);
             // After 2.5 s the wait is over and the callback has been told false. The reward is
             // then paid as 10 diamonds, not as a second answer.
             t.advance(2.5f);
             t.network->sendReward("00000000000000b0");
         },
         false, 10},
        {"shown but never closed", [](Ads& t) { t.advance(181); }, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so the sum starts again for each.
        game->diamonds = 0;
        startAndLoad();
        Answers answers;
        ads->showRewardedAds(AdId::DefaultRewards, answers.callback(), "Game");
        EXPECT_TRUE(KVOAdsMgr::isAdsOpen());
        frames(2);
        ASSERT_TRUE(onScreen);
        testing_support::ExpectLog stuck("Ad never reported closing");
        c.play(*this);
        // Outlasts the wait for a reward in every case and leaves time for a wrong second answer
        // to show up in the comparison below.
        advance(3);
        EXPECT_EQ(answers.values, std::vector<bool>{c.expected});
        EXPECT_EQ(game->diamonds, c.lateDiamonds);
        EXPECT_FALSE(KVOAdsMgr::isAdsOpen());
        EXPECT_FALSE(ads->isRevAdsOpen);
        // Emptied so that the check in the next round cannot pass on this round's ad.
        onScreen = {};
    }
    // Of the five cases only the reward after 2.5 s counts as late.
    EXPECT_EQ(hub.count("lateRewardAds"), 1);
}

TEST_F(Ads, AnAdThatFailsOrNeverShowsEndsOnce) {
    startAndLoad();
    // The display fails: the flow ends at once, without reward, and the music comes back.
    network->showBehaviour.answer = Answer::Fail;
    Answers failed;
    {
        testing_support::ExpectLog error("Mediation R Error message");
        ads->showRewardedAds(AdId::DefaultRewards, failed.callback(), "Respawn");
        frames(3);
    }
    EXPECT_EQ(failed.values, std::vector<bool>{false});

    // The network never reports the ad displayed: 60 s of foreground time end it; time away does not count.
    ads->adapter()->keepAdsLoaded();
    frames(3);
    network->showBehaviour.answer = Answer::Silent;
    int interstitialEnds = 0;
    ads->showInterstitialAd(
        0, [&] { ++interstitialEnds; }, "Int_Map");
    KVOConst::isInBackground = true;
    // 100 s would be more than enough for the 60 s limit, but none of it counts while the game is
    // in the background.
    advance(100);
    KVOConst::isInBackground = false;
    EXPECT_EQ(interstitialEnds, 0);
    testing_support::ExpectLog stuck("Ad never reported closing");
    advance(59);
    EXPECT_EQ(interstitialEnds, 0);
    // 59 s and 1.5 s make 60.5 s in the foreground, just past the limit.
    advance(1.5f);
    EXPECT_EQ(interstitialEnds, 1);
    EXPECT_EQ(log.count("Ad never reported closing"), 1);
}

TEST_F(Ads, TheWaitingPanelOffersAWayOnOnlyWhileTheAdNeverAppears) {
    startAndLoad();
    KVOUtils::updateTime(1);
    network->showBehaviour.answer = Answer::Silent;
    Answers answers;
    ads->showRewardedAds(AdId::DefaultRewards, answers.callback(), "Game");
    frames(2);
    auto* waiting = dynamic_cast<KVOWaitingPanel*>(KVO::findUI("LoadingADS"));
    ASSERT_NE(waiting, nullptr);
    ASSERT_TRUE(waiting->object().activeSelf());
    platform::SceneObject* goOn = waiting->btnGoOn.get();
    ASSERT_NE(goOn, nullptr);
    // The button is still hidden at 3.5 s and visible at 4.25 s. Game time stands still meanwhile,
    // so the panel has to count real time.
    advance(3.5f);
    EXPECT_FALSE(goOn->activeSelf()) << "a slow network gets a few seconds first";
    EXPECT_EQ(platform::frameTime().timeScale, 0);
    advance(0.75f);
    ASSERT_TRUE(goOn->activeInHierarchy());
    // Going on ends the request without a reward, closes the panel and lets the game run, all
    // within two frames.
    waiting->onClickGoOn();
    frames(2);
    EXPECT_EQ(answers.values, std::vector<bool>{false});
    EXPECT_FALSE(waiting->object().activeSelf());
    EXPECT_EQ(platform::frameTime().timeScale, 1) << "the game runs again at once, not after the watchdog";
    EXPECT_FALSE(KVOAdsMgr::isAdsOpen());

    // An ad on screen has its own close: the panel behind it offers nothing, however long it stays.
    network->showBehaviour.answer = Answer::Succeed;
    ads->adapter()->keepAdsLoaded();
    frames(3);
    ads->showRewardedAds(AdId::DefaultRewards, answers.callback(), "Game");
    frames(2);
    ASSERT_TRUE(onScreen);
    // Well past the 4.25 s after which the button appeared above; an ad that is displayed keeps it
    // hidden.
    advance(10);
    EXPECT_FALSE(goOn->activeSelf());
    onScreen(Outcome::Finished);
    frames(3);
    EXPECT_EQ(answers.values, (std::vector<bool>{false, true}));
}

TEST_F(Ads, ALateCloseAfterTheWatchdogCallsNothingAgain) {
    startAndLoad();
    int ends = 0;
    ads->showInterstitialAds(
        AdId::DefaultInterstitial, [&] { ++ends; }, "Int_Shop");
    frames(2);
    // Not allowed yet: the last-ad clock started with the SDK, and the baseline wants 240 s.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(onScreen);

    clock->advance(240'000);
    ads->showInterstitialAds(
        AdId::DefaultInterstitial, [&] { ++ends; }, "Int_Shop");
    frames(2);
    ASSERT_TRUE(onScreen);
    testing_support::ExpectLog stuck("Ad never reported closing");
    advance(181);
    EXPECT_EQ(ends, 2);
    // The flow was ended by the watchdog, so this late report finds no callback to run and the
    // count stays at 2.
    onScreen(Outcome::Finished);
    frames(3);
    EXPECT_EQ(ends, 2);
    // One decision for the refused show and one for the allowed one; the late close asks for none.
    EXPECT_EQ(hub.count("adPolicyDecision"), 2);
}

TEST_F(Ads, ResultCallbacksStartTheNextShowFromInsideThemselves) {
    startAndLoad();
    clock->advance(300'000);
    engine.setTimeScale(1);
    std::vector<std::string> order;
    // The callback opens two more ads while its own flow is finishing. The nested interstitial is
    // turned away at once but still gets its callback, and the rewarded ad goes on to be shown.
    ads->showInterstitialAds(
        AdId::DefaultInterstitial,
        [&] {
            order.push_back("first");
            // Still open: the nested one ends at once.
            ads->showInterstitialAds(
                AdId::DefaultInterstitial, [&] { order.push_back("nested"); }, "Int_Map");
            // A rewarded show from here runs normally.
            ads->showRewardedAds(
                AdId::DefaultRewards, [&](bool ok) { order.push_back(ok ? "reward" : "none"); }, "Game");
        },
        "Int_Map");
    // The game is paused as soon as the show is accepted, before the ad is on screen.
    EXPECT_EQ(engine.time().timeScale, 0.f);
    frames(2);
    onScreen(Outcome::Finished);
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "nested"}));
    frames(2);
    onScreen(Outcome::Finished);
    frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "nested", "reward"}));
    // The time scale is back to 1 only after the rewarded ad opened from inside the callback has
    // ended too.
    EXPECT_EQ(engine.time().timeScale, 1.f);

    // A rewarded ad opened from a paused dialog leaves the game paused.
    ads->adapter()->keepAdsLoaded();
    frames(3);
    // The flow puts back the time scale it found, so a game paused before the ad is still paused
    // after it.
    engine.setTimeScale(0);
    Answers paused;
    ads->showRewardedAds(AdId::DefaultRewards, paused.callback(), "Double");
    frames(2);
    onScreen(Outcome::Finished);
    frames(2);
    EXPECT_EQ(paused.values, std::vector<bool>{true});
    EXPECT_EQ(engine.time().timeScale, 0.f);
}

TEST_F(Ads, OfflineOrNotLoadedAdsEndAtOnce) {
    int ends = 0;
    Answers rewarded;
    // Not started: both end at once, without pausing the game.
    ads->showInterstitialAd(
        0, [&] { ++ends; }, "Int_Map");
    ads->showRewardAd(50, rewarded.callback(), "Game");
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(rewarded.values, std::vector<bool>{false});
    EXPECT_EQ(engine.time().timeScale, 1.f);
    EXPECT_EQ(ads->getTimeInMsSinceLastShow(), 0);

    ads->initAds();
    frames(3);
    // The SDK is started now, but loads stay unanswered, so there is no ad to show.
    network->loadBehaviour.answer = Answer::Silent;
    struct Listener : platform::Component, RewardAdsInterface {
        int told = 0;
        void onRewardedAdsIsUpdated() override { ++told; }
    };
    auto& listener = platform::SceneObject::create("L").add<Listener>();
    ads->addRewardedListener(&listener);
    // Cleared so that the entry checked below can only come from the show that follows.
    ads->adapter()->requestRewardAdsList.clear();
    ads->showRewardAd(50, rewarded.callback(), "Game");
    EXPECT_EQ(rewarded.values, (std::vector<bool>{false, false}));
    // Asking for an ad that is not loaded also queues a load for its placement, so a later try can
    // succeed.
    EXPECT_EQ(ads->adapter()->requestRewardAdsList, std::vector<std::int32_t>{50});
    EXPECT_GE(listener.told, 1);
    // The listener's object goes without being taken off the list first, and the request after it
    // runs with the listener gone.
    listener.object().destroy();
    frame();
    ads->requestRewardAd(50);
    frame();
}

TEST_F(Ads, LoadsBackOffAndTimeOut) {
    AdLoadTracker tracker;
    double now = 1000;
    // The wait doubles after each failure and stays at 64 s. In the first round the load starts at
    // 1000 and fails at 1001, so the next try is refused just before 1003 and allowed at 1003.
    for (float delay : {2.f, 4.f, 8.f, 16.f, 32.f, 64.f, 64.f}) {
        ASSERT_TRUE(tracker.shouldLoad(now, false));
        tracker.onLoadStarted(now);
        // A load without an answer blocks another for 120 s: at 119 s it is still pending, and the
        // check at 120 s further down counts it as lost.
        EXPECT_FALSE(tracker.shouldLoad(now + 119, false));
        tracker.onLoadFailed(now + 1);
        EXPECT_FALSE(tracker.shouldLoad(now + 1 + delay - 0.01, false));
        now += 1 + delay;
    }
    tracker.onLoaded();
    // A success clears the count of failures, so a new load may start at once.
    EXPECT_EQ(tracker.failuresInARow, 0);
    EXPECT_TRUE(tracker.shouldLoad(now, false));
    EXPECT_FALSE(tracker.shouldLoad(now, true));
    tracker.onLoadStarted(now);
    EXPECT_TRUE(tracker.shouldLoad(now + 120, false));

    // Through the adapter: a load that never answers is not doubled until it counts as lost.
    ads->initAds();
    frames(3);
    network->loadBehaviour.answer = Answer::Silent;
    ads->adapter()->keepAdsLoaded();
    ads->adapter()->keepAdsLoaded();
    EXPECT_EQ(network->loads("00000000000000b0"), 1);
}

TEST_F(Ads, TheRequestQueuePassesOneLoadOfEachKind) {
    ads->initAds();
    frames(3);
    network->loadBehaviour.answer = Answer::Silent;
    KVOAdsBase& base = *ads->adapter();
    base.requestRewardAdsList.clear();
    // Requests for the same placement are not merged: all three stay in the queue.
    for (int i = 0; i < 3; ++i) base.requestRewardAds(50);
    EXPECT_EQ(base.requestRewardAdsList.size(), 3u);
    // Offline the countdown stands still. The health check's connectivity probe would run on a worker and could
    // end the offline stretch at a moment real time decides: it has just run.
    KVOPrefs::store().setInt("lastInternetCheck", KVOUtils::getTimeInSecondsAsInt());
    KVOConst::isInternetConnection = false;
    advance(10);
    EXPECT_EQ(base.requestRewardAdsList.size(), 3u);
    KVOConst::isInternetConnection = true;
    // Once online, the first request leaves within 5.1 s. The 10 s spent offline did not shorten
    // that wait.
    advance(5.1f);
    EXPECT_EQ(base.requestRewardAdsList.size(), 2u);
    // Though the first request left after 5.1 s, 30 s more let only one other go, as the network
    // leaves its loads unanswered.
    advance(30);
    EXPECT_EQ(base.requestRewardAdsList.size(), 1u);
}

TEST_F(Ads, StartingIsGuardedAndTheKeyIsNeverLogged) {
    // With this consent value the network is told not to sell the player's data, as checked below.
    game->consent = 2;
    network->startBehaviour.answer = Answer::Silent;
    ads->initAds();
    ads->initAds();
    EXPECT_EQ(network->starts(), 1);
    // A start without an answer is tried again by itself after about a minute. The second initAds
    // call above started nothing, so the count goes from 1 to 2 here.
    advance(61);
    EXPECT_EQ(network->starts(), 2);
    // The second start must not add the listener again, or each network event would be handled
    // twice.
    EXPECT_EQ(network->listenerCount(), 1u);
    EXPECT_TRUE(network->hasSdkKey());
    EXPECT_EQ(network->doNotSell(), std::optional<bool>(true));
    network->startBehaviour.answer = Answer::Succeed;
    // The new answer holds for later starts only: 5 s on, the second is still pending, and the
    // third one succeeds after another minute.
    advance(5);
    EXPECT_EQ(network->starts(), 2);
    advance(60);
    EXPECT_TRUE(network->isStarted());
    EXPECT_EQ(game->trackingAllowed, 1);
    EXPECT_EQ(MediationTulvoAds::countryCode(), "LO");
    EXPECT_TRUE(log.has("Initializing ad mediation"));
    EXPECT_EQ(log.count(secretKey), 0);
    // The key is looked for in the fixture's own record and in every line the test support has
    // kept.
    for (const auto& line : testing_support::loggedLines()) EXPECT_EQ(line.text.find(secretKey), std::string::npos);
}

TEST_F(Ads, TheGameKeepsInterstitialsFromBuyersAndTheFirstSession) {
    EXPECT_EQ(AdsPlacements::toString(51), "Unknown");
    EXPECT_EQ(AdsPlacements::toString(0), "Unknown");
    EXPECT_EQ(AdsPlacements::toString(55), "Int_Respawn");
    EXPECT_TRUE(ads->canShowIAds());
    // Up to two purchases leave interstitials on; the third turns them off.
    game->purchaseCount = 3;
    EXPECT_FALSE(ads->canShowIAds());
    game->purchaseCount = 2;
    KVOConst::isFirstOpen = true;
    // In the first session interstitials wait until it is 300 s old. At 299 s one second is
    // missing, which is the 1 in the log line.
    game->sessionStart = KVOUtils::getTimeInSecondsAsInt() - 299;
    EXPECT_FALSE(ads->canShowIAds());
    EXPECT_TRUE(log.has("don't show ads for next 1"));
    game->sessionStart -= 1;
    EXPECT_TRUE(ads->canShowIAds());
    // The flag is shared by the whole process, so it is put back for the tests that follow.
    KVOConst::isFirstOpen = false;
}

TEST_F(Ads, TheStandInShowsAPlaceholderThatCountsDown) {
    // Replaces the fixture's presenter with the real placeholder panel, so onScreen stays empty
    // and the panel's own buttons and timer end the ad.
    network->setPresenter(AdPlaceholderPanel::present);
    startAndLoad();
    Answers answers;
    ads->showRewardedAds(AdId::DefaultRewards, answers.callback(), "Game");
    frames(2);
    auto* panel = dynamic_cast<AdPlaceholderPanel*>(KVO::findUI(AdPlaceholderPanel::panelName));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->object().activeSelf());
    KVOGuiPanelInterface* waiting = KVO::findUI("LoadingADS");
    ASSERT_TRUE(waiting && waiting->object().activeSelf());
    EXPECT_TRUE(drawnAbove(panel->object(), waiting->object())) << "the ad covers the game's waiting panel";
    advance(2);
    // The countdown runs for 5 s, so 3 are left after 2.
    EXPECT_EQ(panel->tvCountdown->text, "Ends in 3 s");
    panel->onClickSkip();
    advance(2.5f);
    EXPECT_EQ(answers.values, std::vector<bool>{false});
    EXPECT_FALSE(panel->object().activeSelf());

    ads->adapter()->keepAdsLoaded();
    frames(3);
    ads->showRewardedAds(AdId::DefaultRewards, answers.callback(), "Game");
    frames(2);
    // Nobody touches the panel this time: it runs out after 5 s and counts as watched.
    advance(5.5f);
    EXPECT_EQ(answers.values, (std::vector<bool>{false, true}));
}

TEST_F(Ads, AnAdTheWatchdogEndedThatClosesLateLeavesTheNextAdAlone) {
    startAndLoad();
    for (const bool rewarded : {false, true}) {
        SCOPED_TRACE(rewarded ? "rewarded" : "interstitial");
        std::vector<bool> ends;
        const auto show = [&] { showAd(rewarded, ends); };
        show();
        frames(2);
        ASSERT_TRUE(onScreen);
        {
            testing_support::ExpectLog stuck("Ad never reported closing");
            advance(181);
        }
        ASSERT_EQ(ends.size(), 1u);
        auto late = std::exchange(onScreen, {});

        // The next ad is asked for before the network reports the stuck one closed.
        ads->adapter()->keepAdsLoaded();
        frames(3);
        show();
        // The old ad closes after the next was asked for but before frames have brought it on
        // screen, when the two are easiest to mix up.
        late(Outcome::Skipped);
        frames(3);
        EXPECT_EQ(ends.size(), 1u) << "the stuck ad's close is not the next ad's";
        ASSERT_TRUE(onScreen);
        EXPECT_TRUE(KVOAdsMgr::isAdsOpen());
        // The function is taken out before it is called, so the member is empty when the next show
        // fills it.
        std::exchange(onScreen, {})(Outcome::Finished);
        frames(3);
        // The first entry is the end by the watchdog, which is false for a rewarded ad; an
        // interstitial's callback adds true whatever happened. The second is the next ad's own
        // end.
        EXPECT_EQ(ends, (std::vector<bool>{rewarded ? false : true, true}));
        ads->adapter()->keepAdsLoaded();
        frames(3);
    }
}

TEST_F(Ads, TheLateRewardOfAnAdTheWatchdogEndedIsPaidAsLateNotByTheNextAd) {
    // Both endings are needed: with a skipped ad, a reward credited to the wrong show would turn
    // its false into true, and with a watched one it could add a second answer.
    for (const Outcome next : {Outcome::Skipped, Outcome::Finished}) {
        const bool watched = next == Outcome::Finished;
        SCOPED_TRACE(watched ? "next ad watched" : "next ad skipped");
        game->diamonds = 0;
        startAndLoad();
        Answers answers;
        const auto late = rewardedAdTheWatchdogEnds(answers);
        ASSERT_TRUE(late);

        // The stuck ad grants its reward and closes once the next one is asked for, before it is on screen.
        ads->adapter()->keepAdsLoaded();
        frames(3);
        ads->showRewardedAds(AdId::DefaultRewards, answers.callback(), "Double");
        // A finished outcome both grants the reward and closes the ad, so both late reports reach
        // the manager while the next ad is pending.
        late(Outcome::Finished);
        frames(3);
        ASSERT_TRUE(onScreen);
        std::exchange(onScreen, {})(next);
        advance(3);
        EXPECT_EQ(answers.values, (std::vector<bool>{false, watched}));
        // The stuck ad's reward is paid once, as diamonds. The next ad's reward goes through its
        // callback and adds none.
        EXPECT_EQ(game->diamonds, AdsMgr::LATE_REWARD_DIAMONDS);
    }
    EXPECT_EQ(hub.count("lateRewardAds"), 2);
}

TEST_F(Ads, APlaceholderTheGameHidesLeavesTheNextAdAlone) {
    network->setPresenter(AdPlaceholderPanel::present);
    startAndLoad();
    for (const bool rewarded : {false, true}) {
        SCOPED_TRACE(rewarded ? "rewarded" : "interstitial");
        std::vector<bool> ends;
        const auto show = [&] { showAd(rewarded, ends); };
        show();
        frames(2);
        auto* panel = dynamic_cast<AdPlaceholderPanel*>(KVO::findUI(AdPlaceholderPanel::panelName));
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->object().activeSelf());
        // Hides the placeholder without either of its buttons, as the game does when it clears its
        // panels.
        KVO::hideAllIfExist();
        advance(3);
        ASSERT_EQ(ends.size(), 1u) << "a hidden placeholder ends as skipped, without waiting for the watchdog";
        EXPECT_FALSE(KVOAdsMgr::isAdsOpen());

        ads->adapter()->keepAdsLoaded();
        frames(3);
        show();
        frames(2);
        ASSERT_TRUE(panel->object().activeSelf());
        // 2.5 s is less than the 5 s countdown, so an end in this time could only come from the
        // hidden ad before it.
        advance(2.5f);
        EXPECT_EQ(ends.size(), 1u) << "the next placeholder is still on screen";
        panel->onClickFinish();
        advance(3);
        EXPECT_EQ(ends, (std::vector<bool>{!rewarded, true}));
        ads->adapter()->keepAdsLoaded();
        frames(3);
    }
}

TEST_F(Ads, TheLateCloseOfARewardedAdTheWatchdogEndedLeavesAnInterstitialOnScreenAlone) {
    startAndLoad();
    Answers rewarded;
    const auto late = rewardedAdTheWatchdogEnds(rewarded);
    ASSERT_TRUE(late);

    clock->advance(240'000);
    int ends = 0;
    ads->showInterstitialAds(
        AdId::DefaultInterstitial, [&] { ++ends; }, "Int_Shop");
    frames(3);
    ASSERT_TRUE(onScreen);
    late(Outcome::Skipped);
    // 3 s outlast the wait for a reward that follows a rewarded ad's close, so whatever that close
    // could still set off would have happened by now.
    advance(3);
    EXPECT_TRUE(KVOAdsMgr::isAdsOpen()) << "the interstitial is still on screen";
    std::exchange(onScreen, {})(Outcome::Finished);
    frames(3);
    EXPECT_EQ(ends, 1);
    // The rewarded ad keeps the single false it got from the watchdog; its late close adds
    // nothing.
    EXPECT_EQ(rewarded.values, std::vector<bool>{false});
    EXPECT_FALSE(KVOAdsMgr::isAdsOpen());
}

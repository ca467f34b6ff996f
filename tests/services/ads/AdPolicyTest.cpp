/*
 * Tests when the game may show an ad and what it remembers about that. The policy takes a
 * placement and the seconds since the last ad, applies a fixed baseline or the contextual rules
 * from the remote record, and reports its verdict as an analytics event that the tests read back.
 * Further tests cover the reading of that record, the daily caps kept as text in the preferences,
 * and the consent step. Time comes from the manual clock, so limits are checked at their exact
 * edge. The policy's state is static, so the fixture resets it before and after each test.
 */
#include "services/ads/AdPolicy.h"
#include "platform/services/ServicePreferences.h"
#include "platform/ui/Button.h"
#include "services/ads/AdLimitLogic.h"
#include "services/ads/AdPolicyLogic.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/AdsPrivacyUI.h"
#include "services/ads/AdvertiseUtils.h"
#include "services/ads/MediationTulvoAds.h"
#include "tests/services/MonetisationFixture.h"
#include "tests/support/LogCapture.h"

namespace {

struct Policy : MonetisationFixture {
    Policy() {
        MediationTulvoAds::setService(nullptr);
        AdPolicy::reset();
        // Memory and chance are fixed so that verdicts repeat. A draw of 0.9 lands in the dynamic
        // arm, and the first test later uses 0.1 to land in the control arm.
        AdPolicy::setMemorySource([] { return 8000; });
        AdPolicy::setRandomSource([] { return 0.9; });
    }
    // The ads a test starts report a country, which the geographic tiers read.
    ~Policy() override {
        AdPolicy::reset();
        MediationTulvoAds::setService(nullptr);
    }

    // Takes the newest event of any name, so it must be read straight after a decision, and at
    // least one event must have been recorded.
    const KVOAnalyticsFields& lastDecision() const { return hub.events.back().fields; }
    static std::string text(const KVOAnalyticsFields& fields, const std::string& name) {
        for (const auto& [key, value] : fields)
            if (key == name) return std::get<std::string>(value.value);
        // A missing field gives a text that matches no expected value, so the comparison fails
        // with a readable message. A field that is there but holds no string makes std::get throw.
        return "?";
    }
};

} // namespace

TEST_F(Policy, TheBaselineDecidesInShadowModeAndReportsTheContextualVerdict) {
    // The baseline interval is 240 s and includes its edge: 239 is refused and 240 allowed. Both
    // answers are reported, hence two events.
    EXPECT_FALSE(AdPolicy::allowsInterstitial("Int_Map", 239));
    EXPECT_TRUE(AdPolicy::allowsInterstitial("Int_Map", 240));
    ASSERT_EQ(hub.count(AdPolicy::DECISION_EVENT), 2);
    EXPECT_EQ(text(lastDecision(), "mode"), "shadow");
    EXPECT_EQ(text(lastDecision(), "arm"), "dynamic");
    EXPECT_EQ(text(lastDecision(), "contextualReason"), "ok");
    EXPECT_EQ(platform::ServicePreferences::store().getInt(AdPolicy::ARM_KEY, 0), 2);

    // Off, in any case and with blanks: baseline only, no event, no arm drawn.
    AdPolicy::reset();
    // The arm is kept in the preferences, so it is removed here as well; otherwise the has() check
    // below could not tell whether a new one was drawn.
    platform::ServicePreferences::store().remove(AdPolicy::ARM_KEY);
    AdPolicy::applyRemoteConfig(R"({"mode":"  OFF "})");
    EXPECT_TRUE(AdPolicy::allowsInterstitial("Int_Map", 240));
    EXPECT_EQ(hub.count(AdPolicy::DECISION_EVENT), 2);
    EXPECT_FALSE(platform::ServicePreferences::store().has(AdPolicy::ARM_KEY));

    // Live in the control arm: still the baseline.
    AdPolicy::setRandomSource([] { return 0.1; });
    // No arm is stored at this point, so the next question draws one, and 0.1 gives control. The
    // contextual cooldown of 100 s would allow an ad after 150 s; the refusal shows that the 240 s
    // baseline still decides.
    AdPolicy::applyRemoteConfig(R"({"mode":"live","interstitialCooldownSeconds":100})");
    EXPECT_FALSE(AdPolicy::allowsInterstitial("Int_Map", 150));
    EXPECT_EQ(text(lastDecision(), "arm"), "control");
}

TEST_F(Policy, TheLiveContextualResolverAtItsLimits) {
    AdPolicy::applyRemoteConfig(R"({"mode":"live","interstitialCooldownSeconds":100,"strugglingCooldownSeconds":400,
        "maxInterstitialPerSession":2,"rewardedGapSeconds":50,"frustratedDeaths":2,"frustrationWindowSeconds":600,
        "geoTiers":{"b":{"enabled":true,"cooldownSeconds":30,"countries":["lo"]},"a":{"enabled":false,
        "cooldownSeconds":500,"countries":["xx"]}}})");
    // Live mode with the dynamic arm hands the decision to the record: the cooldown of 100 s
    // replaces the baseline's 240 s.
    EXPECT_FALSE(AdPolicy::allowsInterstitial("Int_Map", 99));
    EXPECT_TRUE(AdPolicy::allowsInterstitial("Int_Map", 100));

    AdPolicy::onInterstitialShown();
    AdPolicy::onInterstitialShown();
    // 1000 s is far beyond every cooldown set above, so only the cap of two per session can refuse
    // here.
    EXPECT_FALSE(AdPolicy::allowsInterstitial("Int_Map", 1000));
    EXPECT_EQ(text(lastDecision(), "contextualReason"), "session_cap");
    // The cap belongs to a session, which is told apart by its start time. Another start value is
    // enough to begin a new count.
    game->sessionStart += 1;
    EXPECT_TRUE(AdPolicy::allowsInterstitial("Int_Map", 1000));

    AdPolicy::onRewardedWatched();
    // The gap after a rewarded ad is 50 s: at 49 s the interstitial is refused, and one second
    // later it is allowed.
    clock->advance(49'000);
    EXPECT_FALSE(AdPolicy::allowsInterstitial("Int_Map", 1000));
    clock->advance(1'000);
    EXPECT_TRUE(AdPolicy::allowsInterstitial("Int_Map", 1000));

    // Deaths: one within 5 s counts once; one in the window makes the cooldown the struggling one.
    AdPolicy::onPlayerDied();
    clock->advance(4'000);
    AdPolicy::onPlayerDied();
    EXPECT_EQ(AdPolicy::buildContext("Int_Map", 0).deathsInWindow, 1);
    // With one death in the window the cooldown rises from 100 s to 400 s, so 399 is refused and
    // 400 passes.
    EXPECT_FALSE(AdPolicy::allowsInterstitial("Int_Map", 399));
    EXPECT_TRUE(AdPolicy::allowsInterstitial("Int_Respawn", 400));
    // This death comes 10 s after the first and 6 s after the second, beyond the 5 s in which
    // deaths are merged. It makes two in the window, which refuses an ad however long the last one
    // is past.
    clock->advance(6'000);
    AdPolicy::onPlayerDied();
    EXPECT_FALSE(AdPolicy::allowsInterstitial("Int_Respawn", 1000));
    EXPECT_EQ(text(lastDecision(), "contextualReason"), "frustrated");
    // The newest death is now exactly 600 s old, and that already counts as outside the 600 s
    // window.
    clock->advance(600'000);
    EXPECT_EQ(AdPolicy::buildContext("Int_Map", 0).deathsInWindow, 0);

    // A tier cooldown of 30 is raised to 60; the first tier by name that lists the country wins.
    const AdPolicyConfig& config = AdPolicy::config();
    EXPECT_EQ(config.geoTiers.at("b")->cooldownSeconds, 60);
    EXPECT_EQ(AdPolicyLogic::geoTierFor("LO", config), "b");
    // Tier a is found although it is switched off, so the lookup goes by country alone. It also
    // ignores case: the record lists the country in small letters.
    EXPECT_EQ(AdPolicyLogic::geoTierFor("XX", config), "a");
    EXPECT_EQ(AdPolicyLogic::geoTierFor("", config), "global");
    EXPECT_EQ(AdPolicyLogic::performanceTierFor(0, config), "unknown");
    EXPECT_EQ(AdPolicyLogic::performanceTierFor(2999, config), "low");
    // Live mode and the dynamic arm let the contextual rules decide in the calls above; here the
    // third argument alone keeps them out.
    EXPECT_FALSE(AdPolicyLogic::contextualApplies(AdPolicyMode::Live, AdPolicyArm::Dynamic, true, config));
}

TEST_F(Policy, TheRemoteRecordIsReadWhole) {
    struct Case {
        const char* json;
        // The cooldown is 64 bits wide and the cap 32. That is why 9000000000 is kept as a
        // cooldown, while a cap of 3000000000, above 2147483647, rejects the whole record.
        std::int64_t cooldown;
        std::int32_t cap;
        AdPolicyMode mode;
    };
    // The first rows show the defaults: 180 s, a cap of 4 and shadow mode. Numbers of the right
    // type but out of range are moved to the nearest limit and the rest of the record is kept: 10
    // s becomes 60, a cap of 25 becomes 20, and -3 becomes 0.
    const std::vector<Case> cases = {
        {"", 180, 4, AdPolicyMode::Shadow},
        {"not json", 180, 4, AdPolicyMode::Shadow},
        {"null", 180, 4, AdPolicyMode::Shadow},
        {R"({"mode":"live","interstitialCooldownSeconds":10,"maxInterstitialPerSession":25})", 60, 20,
         AdPolicyMode::Live},
        {R"({"mode":"live","maxInterstitialPerSession":-3})", 180, 0, AdPolicyMode::Live},
        {R"({"mode":null})", 180, 4, AdPolicyMode::Shadow},
        // A member of the wrong type rejects everything, the mode included.
        {R"({"mode":"live","interstitialCooldownSeconds":"600"})", 180, 4, AdPolicyMode::Shadow},
        {R"({"mode":"live","maxInterstitialPerSession":3000000000})", 180, 4, AdPolicyMode::Shadow},
        {R"({"mode":"live","geoTiers":{"a":{"countries":"LO"}}})", 180, 4, AdPolicyMode::Shadow},
        // Times beyond 32 bits are kept whole.
        {R"({"interstitialCooldownSeconds":9000000000})", 9'000'000'000, 4, AdPolicyMode::Shadow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const AdPolicyConfig config = AdPolicyConfig::fromJson(c.json);
        EXPECT_EQ(config.interstitialCooldownSeconds, c.cooldown);
        EXPECT_EQ(config.maxInterstitialPerSession, c.cap);
        EXPECT_EQ(config.parsedMode(), c.mode);
    }
    AdPolicy::applyRemoteConfig(R"({"mode":"live","interstitialCooldownSeconds":9000000000})");
    // Cut to 32 bits, 9000000000 would become 410065408, and 4000000000 s would pass it. The
    // refusal shows that the whole value is compared.
    EXPECT_FALSE(AdPolicy::allowsInterstitial("Int_Map", 4'000'000'000));
}

TEST_F(Policy, DailyCapsStartAgainAtLocalMidnight) {
    // 23:30 local time, an hour east of UTC.
    clock->set(kNoonMs + 10 * 3'600'000 + 30 * 60'000);
    // The clock stands at 22:30 UTC, and the offset of 3600 s makes that 23:30 on the same date.
    clock->setOffset(3600);
    const std::string cap = AdvertiseUtils::ADS_DOUBLE_YOUR_REWART;
    EXPECT_EQ(AdvertiseUtils::todayDay(), 20240305);
    EXPECT_TRUE(AdvertiseUtils::canShowAdsFor(cap));
    AdvertiseUtils::incrementAdsFor(cap);
    EXPECT_TRUE(AdvertiseUtils::canShowAdsFor(cap));
    AdvertiseUtils::incrementAdsFor(cap);
    EXPECT_FALSE(AdvertiseUtils::canShowAdsFor(cap));
    // The stored text is the local date as one number, a bar and the count. This cap allows two
    // ads a day, so the third question was refused.
    EXPECT_EQ(platform::ServicePreferences::store().getString(cap), "20240305|2");

    // Half past midnight locally, still the day before in UTC.
    clock->advance(60 * 60'000);
    EXPECT_TRUE(AdvertiseUtils::canShowAdsFor(cap));
    // The question itself stores the new date with a count of zero, before any ad is counted.
    EXPECT_EQ(platform::ServicePreferences::store().getString(cap), "20240306|0");

    // An increment on a new day without a question stores 1; unreadable texts count as a new day.
    const std::string gifts = AdvertiseUtils::ADS_DAILY_SPECIAL_GIFTS;
    platform::ServicePreferences::store().setString(gifts, "20240305|1");
    AdvertiseUtils::incrementAdsFor(gifts);
    EXPECT_EQ(platform::ServicePreferences::store().getString(gifts), "20240306|1");
    // One text has a part too many, one a count that is no number, one two empty parts and one no
    // bar at all.
    for (const char* bad : {"20240306|1|1", "20240306|x", "|", "2024030612"}) {
        platform::ServicePreferences::store().setString(gifts, bad);
        EXPECT_TRUE(AdvertiseUtils::canShowAdsFor(gifts)) << bad;
    }
    // A name without a cap: once on its first question of the day.
    EXPECT_TRUE(AdvertiseUtils::canShowAdsFor("not a cap"));
    EXPECT_FALSE(AdvertiseUtils::canShowAdsFor("not a cap"));
}

TEST_F(Policy, TheConsentStepGoesOnAtOnceAndStartsTheAdsOnceTheManagerExists) {
    bool ended = false;
    AdsPrivacyUI::showAdsPrivacy([&] { ended = true; });
    // The continuation has run inside the call, with no frame stepped and no ads manager in the
    // scene.
    EXPECT_TRUE(ended);
    EXPECT_EQ(platform::ServicePreferences::store().getInt("canWeAskForTracking", -1), 100);
    EXPECT_TRUE(AdsPrivacyUI::isAdsTrackingAllowed());
    auto& ads = platform::SceneObject::create("Ads").add<AdsMgr>();
    frame();
    // Waits in real time, since the manager asks for the start some frames after it is created.
    ASSERT_TRUE(runUntil([&] { return ads.wasInitRequested; }));
    ads.object().destroy();
    frame();

    // The panel's answers call a continuation only when it is set.
    auto& panel = platform::SceneObject::create("Privacy").add<AdsPrivacyUI>();
    // No continuation is set yet, and calling an empty std::function would throw, so the panel has
    // to check before it calls.
    panel.onClickedNO();
    EXPECT_FALSE(AdsPrivacyUI::isAdsTrackingAllowed());
    int continued = 0;
    panel.endDialogPrivacyDelegate = [&] { ++continued; };
    panel.onClickedOK();
    panel.onClickedOK();
    // Two clicks continue once: the first answer uses the continuation up, while the answer itself
    // is still stored.
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(AdsPrivacyUI::isAdsTrackingAllowed());
    EXPECT_EQ(AppTrackingLogic::fromNative(7), AppTrackingLogic::AttStatus::notDetermined);
    EXPECT_EQ(AppTrackingLogic::adsTrackingPref(AppTrackingLogic::AttStatus::notDetermined), -1);
    frames(10);
}

TEST_F(Policy, TheConsentPanelKeepsTheAnswerClosesAndGoesOn) {
    struct Case {
        const char* button;
        bool allowed;
    };
    // The refusal comes first, so the second pass has to turn a stored false into true and cannot
    // pass on a value left from before.
    for (const Case c : {Case{"No", false}, Case{"Allow", true}}) {
        SCOPED_TRACE(c.button);
        AdsPrivacyUI* panel = AdsPrivacyUI::create();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(AdsPrivacyUI::create(), panel) << "made once";
        int continued = 0;
        // Set anew on every pass, because it refers to this pass's own counter.
        panel->endDialogPrivacyDelegate = [&] { ++continued; };
        panel->onShow();
        frames(10);
        ASSERT_TRUE(panel->object().activeInHierarchy());
        platform::SceneObject* button = panel->object().findChild(std::string("MainUIPanel/Buttons/") + c.button);
        ASSERT_NE(button, nullptr);
        // Invoking the button's event takes the path of a real tap, so the wiring between button
        // and panel is tested too.
        button->get<platform::Button>()->onClick.invoke();
        frames(10);
        EXPECT_EQ(AdsPrivacyUI::isAdsTrackingAllowed(), c.allowed);
        EXPECT_EQ(continued, 1);
        EXPECT_FALSE(panel->object().activeInHierarchy());
    }
}

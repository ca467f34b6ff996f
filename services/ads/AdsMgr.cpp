/*
 * Runs the game's ads on top of the mediation layer: it picks the unit ids, asks for loads, and
 * shows ads with the caller's callback wrapped. The wrapper hands back the time scale saved before
 * the show, clears the open flag, calls the caller and requests the next ad. Interstitials first
 * pass the manager's own checks and then AdPolicy, and a refused show still calls the caller back.
 */
#include "services/ads/AdsMgr.h"

#include "framework/logging/KVOConst.h"
#include "framework/logging/KVOLogController.h"
#include "framework/utils/KVOUtils.h"
#include "platform/scene/Engine.h"
#include "platform/services/AccountSettings.h"
#include "services/ads/AdPolicy.h"
#include "services/ads/AdsPlacements.h"
#include "services/ads/MediationTulvoAds.h"
#include "services/analytics/GameEvents.h"
#include "services/analytics/KVOAnalytics.h"
#include "services/purchases/GameGrants.h"

MULVER_REGISTER_COMPONENT(AdsMgr)

namespace {

// Returns a reference, so the fallback is a static object that outlives the call. A section that
// is missing or no object reads as empty.
const platform::Json& adsSection() {
    static const platform::Json empty = platform::Json::object();
    const platform::Json& sections = platform::AccountSettings::current().otherSections;
    const auto found = sections.find("ads");
    return found != sections.end() && found->is_object() ? *found : empty;
}

std::string adsText(const char* key, const char* fallback) {
    const platform::Json& section = adsSection();
    const auto found = section.find(key);
    return found != section.end() && found->is_string() ? found->get<std::string>() : std::string(fallback);
}

// Normal speed when no engine exists.
float timeScale() { return platform::Engine::exists() ? platform::Engine::current().time().timeScale : 1.f; }

} // namespace

std::string AdsMgr::Mediation_SDK_Key() { return adsText("sdkKey", ""); }

std::map<std::int32_t, std::string> AdsMgr::dictAdUnitIds() {
    return {{std::int32_t(AdId::DefaultInterstitial), adsText("interstitialUnit", "10ca1000000000a0")},
            {std::int32_t(AdId::DefaultRewards), adsText("rewardedUnit", "10ca1000000000b0")}};
}

// Null when there is no instance or it is of another type.
AdsMgr* AdsMgr::get() { return dynamic_cast<AdsMgr*>(Instance()); }

void AdsMgr::attachBase() { mobileAds = std::make_unique<MediationTulvoAds>(); }

void AdsMgr::onAwake() { GameEvents::setPlacementNames(&AdsPlacements::toString); }

void AdsMgr::onFrame() {
    updateAdsHealth();
    updateAdsRequestQueue();
}

void AdsMgr::onCustomRequestOrCreate() {
    requestInterstitialAd(std::int32_t(AdId::DefaultInterstitial));
    requestRewardAd(std::int32_t(AdId::DefaultRewards));
}

void AdsMgr::onRewardArrivedAfterClose() {
    GameGrants& game = GameGrants::current();
    game.addDiamonds(LATE_REWARD_DIAMONDS, "ads_reward");
    // Saved after the grant, so that the stored state includes the diamonds.
    game.saveEvenInBackground();
    if (KVOAnalytics* hub = KVOAnalytics::installed()) hub->track("lateRewardAds", std::nullopt, 0);
}

void AdsMgr::showRewardedAds(AdId ID, std::function<void(bool)> endRewardDelegate, const std::string& placement) {
    // A second request during an open ad is answered with false at once and leaves the first ad's
    // callback in place.
    if (isRevAdsOpen) {
        if (endRewardDelegate) endRewardDelegate(false);
        return;
    }
    const float savedScale = timeScale();
    isRevAdsOpen = true;
    const auto id = std::int32_t(ID);
    showRewardAd(
        id,
        [self = platform::Ref<AdsMgr>(this), id, savedScale, end = std::move(endRewardDelegate)](bool success) mutable {
            // Recorded before the caller's callback, so an interstitial asked for from inside it
            // already sees this rewarded ad.
            if (success) AdPolicy::onRewardedWatched();
            KVOUtils::updateTime(savedScale);
            // The flag is cleared before the callback, so the caller may open another rewarded ad
            // from inside it. The manager is looked up again afterwards, since the callback may
            // have destroyed it.
            if (AdsMgr* live = self.get()) live->isRevAdsOpen = false;
            // Emptying the stored callback first means it runs once at most, even if this function
            // is called again.
            if (auto call = std::exchange(end, {})) call(success);
            if (AdsMgr* live = self.get()) live->requestRewardAd(id);
        },
        placement);
}

void AdsMgr::showInterstitialAds(AdId ID, std::function<void()> afterAdsDelegate, const std::string& placement) {
    if (isIntAdsOpen) {
        if (afterAdsDelegate) afterAdsDelegate();
        return;
    }
    const auto id = std::int32_t(ID);
    // The order matters: when canShowIAds refuses, the policy is not asked, so no arm is drawn and
    // no decision is reported. The time is converted from milliseconds to the seconds the policy
    // works in.
    if (!canShowIAds() || !AdPolicy::allowsInterstitial(placement, getTimeInMsSinceLastShow() / 1000)) {
        if (afterAdsDelegate) afterAdsDelegate();
        return;
    }
    // Without an ad ready, the attempt does not use up the session's allowance.
    if (isInterstitialAdAvailable(id)) AdPolicy::onInterstitialShown();
    const float savedScale = timeScale();
    isIntAdsOpen = true;
    showInterstitialAd(
        id,
        [self = platform::Ref<AdsMgr>(this), id, savedScale, after = std::move(afterAdsDelegate)]() mutable {
            KVOUtils::updateTime(savedScale);
            // Cleared after the caller's callback: a show asked for from inside it ends at once.
            if (auto call = std::exchange(after, {})) call();
            if (AdsMgr* live = self.get()) {
                live->isIntAdsOpen = false;
                live->requestInterstitialAd(id);
            }
        },
        placement);
}

// The cheap refusals come first, and the grace period applies only during the first open.
bool AdsMgr::canShowIAds() {
    if (!areAdsAvailable()) return false;
    // Two purchases still allow interstitials; the third ends them.
    if (GameGrants::current().purchases() > 2) return false;
    if (!KVOConst::isFirstOpen) return true;
    const std::int64_t inSession =
        std::int64_t(KVOUtils::getTimeInSecondsAsInt()) - GameGrants::current().currentSessionStart();
    if (inSession >= FIRST_SESSION_GRACE_SECONDS) return true;
    KVOLogController::logi("It is first session - don't show ads for next " +
                           std::to_string(FIRST_SESSION_GRACE_SECONDS - inSession));
    return false;
}

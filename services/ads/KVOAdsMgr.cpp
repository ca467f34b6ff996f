/*
 * Runs one full-screen ad at a time from show to close, over a network adapter that may be absent,
 * offline or not yet started. A show stores the callback and kind, starts the tracker and hands
 * over to the adapter; whatever ends the ad, be it a network report, a refusal, a timeout or the
 * player, leads into one of two close methods. Those call the callback once per show, because a
 * flag cleared at the show is set by the first close. Separate periodic updates retry the start,
 * keep ads loaded and work off the load queues.
 */
#include "services/ads/KVOAdsMgr.h"

#include "framework/facade/KVO.h"
#include "framework/gui/KVOWaitingPanel.h"
#include "framework/logging/KVOConst.h"
#include "framework/logging/KVOLogController.h"
#include "framework/utils/KVOUtils.h"
#include "platform/scene/Engine.h"
#include "services/purchases/GameGrants.h"

#include <algorithm>

MULVER_REGISTER_COMPONENT(KVOAdsMgr)
MULVER_REGISTER_COMPONENT(TulvoAdsMgr)

namespace {

double realTime() { return platform::Engine::exists() ? platform::Engine::current().time().realtimeSinceStartup : 0; }
float realDelta() { return platform::Engine::exists() ? platform::Engine::current().time().unscaledDeltaTime : 0; }

} // namespace

KVOAdsMgr::KVOAdsMgr() = default;
KVOAdsMgr::~KVOAdsMgr() = default;

void KVOAdsMgr::onCreated() {
    KVOBaseBehaviour<KVOAdsMgr>::onCreated();
    // A manager that isn't the installed instance must not claim the flag or the waiting panel's
    // hooks.
    if (Instance() != this) return;
    exists_ = true;
    // The hooks look the manager up on each call instead of capturing this, so they hold no
    // pointer to a destroyed one. They apply only between the start of a show and the ad's
    // appearance.
    KVOWaitingPanel::setHooks("ad", {[] {
                                         const KVOAdsMgr* ads = Instance();
                                         return ads && ads->showTracker.isShowing && !ads->showTracker.isDisplayed;
                                     },
                                     [] {
                                         if (KVOAdsMgr* ads = Instance()) ads->endAdNeverShown();
                                     }});
}

void KVOAdsMgr::onDestroyed() {
    // A surplus manager going away must not clear the flag while another is installed.
    if (Instance() == this || !Instance()) exists_ = false;
}

bool KVOAdsMgr::areAdsAvailable() {
    KVO* facade = KVO::instance();
    return !(facade && facade->areAdsRemoved());
}

bool KVOAdsMgr::canWorkWithAds() {
    // The pointer is tested first; the other methods rely on this check before they use mobileAds.
    return mobileAds && KVOConst::isInternetConnection && mobileAds->wasAlreadyInited();
}

bool KVOAdsMgr::isInterstitialAdAvailable(std::int32_t ID) {
    return canWorkWithAds() && mobileAds->isInterstitialAdsAvailable(ID);
}

bool KVOAdsMgr::isRewardAdAvailable(std::int32_t ID) { return canWorkWithAds() && mobileAds->isRewardAdsAvailable(ID); }

void KVOAdsMgr::requestInterstitialAd(std::int32_t ID) {
    if (canWorkWithAds() && !mobileAds->isInterstitialAdsAvailable(ID))
        mobileAds->_addRequestFor(ID, mobileAds->requestInterstitialAdsList, false);
}

void KVOAdsMgr::requestRewardAd(std::int32_t ID) {
    if (!canWorkWithAds() || mobileAds->isRewardAdsAvailable(ID)) return;
    mobileAds->_addRequestFor(ID, mobileAds->requestRewardAdsList, true);
    // Listeners are told at once, although the id has only been queued.
    callUpadateRewardAdsAvability();
}

void KVOAdsMgr::pauseForAd() {
    // The close methods undo the loading and audio calls below, but not this one; the time has to
    // be restored on the calling side.
    KVOUtils::updateTime(0);
    GameGrants::current().pauseAllAudio();
    KVO::startLoadingADS();
}

void KVOAdsMgr::showInterstitialAd(std::int32_t ID, EndInterstitial endAdsDelegate, const std::string& placement) {
    const bool usable = canWorkWithAds();
    // Cleared before any path can reach the close method, which would otherwise take this show for
    // one already closed and drop its callback.
    wasInterstitialCloseCalled = false;
    if (usable && !mobileAds->isInterstitialAdsAvailable(ID)) {
        KVOLogController::logi("xxxxxx No ads for " + std::to_string(ID) + " requesting for a new one... xxxxxx ");
        requestInterstitialAd(ID);
        // No ad is ready, so the game gets its callback right away and the queued load serves a
        // later show.
        closeInterstitialAdsAndCallDelegates(ID, std::move(endAdsDelegate));
        return;
    }
    if (usable) {
        pauseForAd();
        showingAdID = ID;
        isShowingRewardAd = false;
        // Callback, kind and tracker are all set before the adapter is called, so a close reported
        // from within that call finds them.
        interstitialEndAdsDelegate = std::move(endAdsDelegate);
        showTracker.onAdStarted();
        if (mobileAds->onShowInterstitialAds(ID, placement)) {
            isAdsAlreadyOpen = true;
            ++counterInterstitialAds;
            KVOLogController::logi("===== SHOWING INTERSTITIAL ADS (" + std::to_string(ID) + ") ===== ");
            return;
        }
        // The adapter refused, so the callback is taken back for the close below. Had a close
        // already run during the call, this would be empty and the flag would stop a second
        // callback.
        endAdsDelegate = std::exchange(interstitialEndAdsDelegate, {});
    }
    closeInterstitialAdsAndCallDelegates(ID, std::move(endAdsDelegate));
}

void KVOAdsMgr::closeInterstitialAdsAndCallDelegates(std::int32_t /*ID*/, EndInterstitial callback) {
    KVO::stopLoadingADS();
    lastTimeInMs = KVOUtils::getTimeInMiliseconds();
    showTracker.onAdClosed(KVOConst::isInBackground);
    // The flow is marked closed before the callback runs, since the callback may start the next show.
    const bool firstClose = !std::exchange(wasInterstitialCloseCalled, true);
    isAdsAlreadyOpen = false;
    // A repeated close still stops the loading display and updates the tracker, but must neither
    // resume the audio nor call back again.
    if (!firstClose) return;
    GameGrants::current().resumeAllAudio();
    if (callback) callback();
}

void KVOAdsMgr::showRewardAd(std::int32_t ID, EndReward endAdsDelegate, const std::string& placement) {
    const bool usable = canWorkWithAds();
    // Same flow as showInterstitialAd, except that every path without an ad ends with false, so no
    // reward is reported.
    wasRewardCloseCalled = false;
    if (usable && !mobileAds->isRewardAdsAvailable(ID)) {
        KVOLogController::logi("No ads for " + std::to_string(ID) + " requesting for a new one...");
        requestRewardAd(ID);
        closeRewardsAdsAndCallDelegates(ID, false, std::move(endAdsDelegate));
        return;
    }
    if (usable) {
        pauseForAd();
        showingAdID = ID;
        isShowingRewardAd = true;
        rewardEndAdsDelegate = std::move(endAdsDelegate);
        showTracker.onAdStarted();
        if (mobileAds->onShowRewardAds(ID, placement)) {
            isAdsAlreadyOpen = true;
            ++counterRewardedAds;
            KVOLogController::logi("===== SHOWING REWARD ADS (" + std::to_string(ID) + ") ===== ");
            return;
        }
        endAdsDelegate = std::exchange(rewardEndAdsDelegate, {});
    }
    closeRewardsAdsAndCallDelegates(ID, false, std::move(endAdsDelegate));
}

void KVOAdsMgr::closeRewardsAdsAndCallDelegates(std::int32_t /*ID*/, bool isSuccess, EndReward callback) {
    KVO::stopLoadingADS();
    showTracker.onAdClosed(KVOConst::isInBackground);
    // Only a successful rewarded ad restarts the time since the last show; an interstitial close
    // does so in any case.
    if (isSuccess) lastTimeInMs = KVOUtils::getTimeInMiliseconds();
    const bool firstClose = !std::exchange(wasRewardCloseCalled, true);
    isAdsAlreadyOpen = false;
    if (firstClose) {
        GameGrants::current().resumeAllAudio();
        if (callback) callback(isSuccess);
    }
    // Told after the callback, and on repeated closes too, since the close may have changed which
    // ads are available.
    callUpadateRewardAdsAvability();
}

void KVOAdsMgr::callEndInterstitialAdsDelegate(std::int32_t ID) {
    // Emptying the member before the close runs lets the callback start another show and store its
    // own delegate there.
    closeInterstitialAdsAndCallDelegates(ID, std::exchange(interstitialEndAdsDelegate, {}));
}

void KVOAdsMgr::callEndRewardAdsDelegate(std::int32_t ID, bool status) {
    closeRewardsAdsAndCallDelegates(ID, status, std::exchange(rewardEndAdsDelegate, {}));
}

void KVOAdsMgr::closeStuckAd() {
    KVOLogController::loge("Ad never reported closing, ending it: " + std::to_string(showingAdID));
    endOpenAd();
}

void KVOAdsMgr::endAdNeverShown() {
    // The player's request can come after the ad appeared or ended; it is then ignored so a
    // visible ad isn't cut off.
    if (!showTracker.isShowing || showTracker.isDisplayed) return;
    KVOLogController::logi("The player ended an ad that never appeared: " + std::to_string(showingAdID));
    endOpenAd();
}

void KVOAdsMgr::endOpenAd() {
    if (isShowingRewardAd) {
        // The adapter may already hold a granted reward although the close never came; the player
        // is then still reported as successful.
        const bool success = mobileAds && mobileAds->onStuckRewardAdEnded();
        closeRewardsAdsAndCallDelegates(showingAdID, success, std::exchange(rewardEndAdsDelegate, {}));
    } else {
        if (mobileAds) mobileAds->onStuckInterstitialAdEnded();
        closeInterstitialAdsAndCallDelegates(showingAdID, std::exchange(interstitialEndAdsDelegate, {}));
    }
}

void KVOAdsMgr::updateAdsHealth() {
    // Runs on each call, ahead of the adapter check and the interval below, so the tracker gets
    // every frame's time.
    if (showTracker.tick(realDelta(), KVOConst::isInBackground)) closeStuckAd();
    if (!mobileAds) return;
    const double now = realTime();
    if (now < nextHealthCheckAt) return;
    nextHealthCheckAt = float(now + HEALTH_CHECK_SECONDS);
    // Offline, only the connection is checked; loading and starting wait for a later pass.
    if (!KVOConst::isInternetConnection) {
        KVO::checkInternetConnection();
        return;
    }
    if (mobileAds->wasAlreadyInited()) {
        // Skipped during a show, so loading doesn't interfere with the ad in progress.
        if (!showTracker.isShowing) mobileAds->keepAdsLoaded();
    } else if (wasInitRequested) {
        // Picks up a start that was asked for earlier but has not completed, for instance because
        // the device was offline.
        initAds();
    }
}

void KVOAdsMgr::updateAdsRequestQueue() {
    // The queue's countdown stands still while ads are unusable.
    if (canWorkWithAds()) mobileAds->updateAdsRequestQueue(realDelta());
}

void KVOAdsMgr::initAds() {
    if (!mobileAds) {
        KVOLogController::loge("No mobile ads added!!");
        return;
    }
    // Recorded before the connection test, since updateAdsHealth retries only starts that were
    // requested.
    wasInitRequested = true;
    if (mobileAds->wasAlreadyInited() || !KVOConst::isInternetConnection) return;
    KVOLogController::logi("Initializing Game Ads");
    resetAdsCounter();
    // Can be called again by later health checks until wasAlreadyInited is true, so adapters must
    // cope with repeats.
    mobileAds->initializeAds();
    // Counts the start as a show, so the first interval runs from here.
    lastTimeInMs = KVOUtils::getTimeInMiliseconds();
}

void KVOAdsMgr::addRewardedListener(RewardAdsInterface* listener) {
    auto* component = dynamic_cast<platform::Component*>(listener);
    // The last field tells a listener that never was a component from one whose component is gone.
    // The former isn't purged for being dead, so it must outlive its entry.
    rewardedListeners.push_back({listener, component, component != nullptr});
}

void KVOAdsMgr::clearAndAddRewardedListener(RewardAdsInterface* listener) {
    rewardedListeners.clear();
    addRewardedListener(listener);
}

void KVOAdsMgr::callUpadateRewardAdsAvability() {
    if (!isAlive()) return;
    // Removes null listeners and those whose component no longer exists, before the copy is made.
    std::erase_if(rewardedListeners, [](const Listener& l) { return !l.listener || (l.isComponent && !l.component); });
    // A listener may add or drop listeners while it is told; a snapshot is walked, last first.
    const std::vector<Listener> snapshot = rewardedListeners;
    // The component is tested again because a listener told earlier in this walk may have
    // destroyed it.
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
        if (!it->isComponent || it->component) it->listener->onRewardedAdsIsUpdated();
}

std::int64_t KVOAdsMgr::getTimeInMsSinceLastShow() {
    const std::int64_t now = KVOUtils::getTimeInMiliseconds();
    // A negative time means nothing was recorded yet: the first question starts the clock and gets
    // 0, so a positive minimum interval is not met at once.
    if (lastTimeInMs < 0) lastTimeInMs = now;
    return now - lastTimeInMs;
}

void KVOAdsMgr::updateAdsShowingTime() { lastTimeInMs = KVOUtils::getTimeInMiliseconds(); }

bool KVOAdsMgr::isAdsOpen() {
    KVOAdsMgr* manager = Instance();
    // Follows the tracker, so it is already true while the adapter is still being asked to show.
    return manager && manager->showTracker.isShowing;
}

bool KVOAdsMgr::takeResumeFromAd() {
    KVOAdsMgr* manager = Instance();
    return manager && manager->showTracker.takeResumeFromAd();
}

bool KVOAdsMgr::canShowTimeDependsOnDefaultShowTime() {
    const std::int64_t since = getTimeInMsSinceLastShow();
    KVOLogController::logi("Last time shown ads: " + std::to_string(since));
    // With an interval of 240000 ms, 239999 is refused and 240000 passes.
    return since >= getDefaultShowTimeInMs();
}

std::string KVOAdsMgr::getLatestErrorFor(KVOAdsType type) {
    if (!mobileAds) return {};
    // Types other than interstitial and reward fall to the banner's error; no adapter and no error
    // both end as an empty text.
    const std::optional<std::string>& error = type == KVOAdsType::AdsInterstitial ? mobileAds->ErrorInterstitial()
                                              : type == KVOAdsType::AdsReward     ? mobileAds->ErrorReward()
                                                                                  : mobileAds->ErrorBanner();
    return error.value_or(std::string());
}

// Sets the same tracking state as the show methods, but pauses nothing, stores no callback and
// counts nothing. endOpenAd relies on the kind and id set here.
void KVOAdsMgr::markAdStarted(bool isReward, std::int32_t ID) {
    showingAdID = ID;
    isShowingRewardAd = isReward;
    showTracker.onAdStarted();
}

void KVOAdsMgr::incrementAdsCounter(bool isRewardAds, std::int32_t /*ID*/) {
    // Both branches are members of one type, so the choice yields the counter itself and not a
    // copy.
    ++(isRewardAds ? counterRewardedAds : counterInterstitialAds);
}

void KVOAdsMgr::resetAdsCounter() { counterInterstitialAds = counterRewardedAds = 0; }

std::int32_t KVOAdsMgr::getAdsCounter(bool isRewardAds) const {
    return isRewardAds ? counterRewardedAds : counterInterstitialAds;
}

void KVOAdsMgr::onApplicationPause(bool isPause) {
    // Goes to the installed manager's adapter and does nothing when either is missing.
    if (KVOAdsMgr* manager = Instance(); manager && manager->mobileAds) manager->mobileAds->onApplicationPause(isPause);
}

void KVOAdsMgr::createBanner(std::int32_t ID) {
    // Creating a banner too early is logged, while showing or hiding one is silently skipped; none
    // of these calls is queued for later.
    if (canWorkWithAds())
        mobileAds->createBanner(ID);
    else
        KVOLogController::loge("Can't create a banner!");
}

void KVOAdsMgr::showBanner(std::int32_t ID) {
    if (canWorkWithAds()) mobileAds->showBanner(ID);
}

void KVOAdsMgr::hideBanner(std::int32_t ID) {
    if (canWorkWithAds()) mobileAds->hideBanner(ID);
}

bool KVOAdsMgr::isBannerAvailable(std::int32_t ID) { return canWorkWithAds() && mobileAds->isBannerAvailable(ID); }

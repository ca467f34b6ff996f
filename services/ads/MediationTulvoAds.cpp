/*
 * Carries the game's ad requests to the mediation service and the service's events back to the ads
 * manager. A request goes through a load tracker to the service; a show ends in a close event,
 * which tells the manager first and then frees the tracker for the next load. A rewarded ad takes
 * a longer path, because its reward and its close can come in either order: a few flags remember
 * what has already arrived. The service pointer and the country are shared by the whole process,
 * and only the country is guarded by a lock. Handlers must be registered before the service
 * starts, and loads do nothing until it has.
 */
#include "services/ads/MediationTulvoAds.h"

#include "framework/facade/KVO.h"
#include "framework/logging/KVOConst.h"
#include "framework/logging/KVOLogController.h"
#include "framework/threads/KVOThread.h"
#include "framework/utils/KVOUtils.h"
#include "platform/scene/Engine.h"
#include "platform/services/LocalAdMediation.h"
#include "services/ads/AdId.h"
#include "services/ads/AdPlaceholderPanel.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/KVOAdsMgr.h"
#include "services/analytics/KVOAnalytics.h"
#include "services/purchases/GameGrants.h"

#include <mutex>

using platform::AdUnitKind;

namespace {

// Guards only the country string, which other threads may read while the service's start writes
// it.
std::mutex countryLock;
std::string& storedCountry() {
    static std::string country;
    return country;
}

// Null until setService() or the first service() call fills it.
std::shared_ptr<platform::AdMediationService>& installed() {
    static std::shared_ptr<platform::AdMediationService> service;
    return service;
}

// Seconds of real time, or 0 when there is no engine.
double realTime() { return platform::Engine::exists() ? platform::Engine::current().time().realtimeSinceStartup : 0; }

} // namespace

MediationTulvoAds::MediationTulvoAds() = default;

MediationTulvoAds::~MediationTulvoAds() {
    // Unregisters from the service that took the listener, which may no longer be the installed
    // one. The weak pointer is empty if that service is gone or none was ever registered.
    if (auto service = registeredWith_.lock()) service->removeListener(this);
}

std::string MediationTulvoAds::countryCode() {
    std::lock_guard lock(countryLock);
    return storedCountry();
}

void MediationTulvoAds::setService(std::shared_ptr<platform::AdMediationService> service) {
    installed() = std::move(service);
    std::lock_guard lock(countryLock);
    // The country belonged to the former service, so it is dropped until the new one reports its
    // own.
    storedCountry().clear();
}

// Builds the local service on first use, so even a plain state query such as wasAlreadyInited()
// can create it. Its calls are handed to the main thread.
platform::AdMediationService& MediationTulvoAds::service() {
    if (!installed()) {
        auto local = std::make_shared<platform::LocalAdMediation>(
            [](std::function<void()> call) { KVO::runOnMain(std::move(call)); });
        local->setPresenter(AdPlaceholderPanel::present);
        installed() = std::move(local);
    }
    return *installed();
}

bool MediationTulvoAds::wasAlreadyInited() { return service().isStarted(); }

bool MediationTulvoAds::isRewardAdsAvailable(std::int32_t ID) {
    const bool ready = wasAlreadyInited() && service().isReady(AdUnitKind::Rewarded, getPlacementAd(ID));
    // A ready ad makes the last stored error of its kind out of date.
    if (ready) clearErrorFor(KVOAdsType::AdsReward);
    return ready;
}

bool MediationTulvoAds::isInterstitialAdsAvailable(std::int32_t ID) {
    const bool ready = wasAlreadyInited() && service().isReady(AdUnitKind::Interstitial, getPlacementAd(ID));
    if (ready) clearErrorFor(KVOAdsType::AdsInterstitial);
    return ready;
}

// Can be called repeatedly: it returns at once when the service is up or a start is still
// unanswered. With a start at 100 s, a call at 130 s returns (30 < 60) and one at 160 s starts
// again (60 is not below 60). Any answer from the service, successful or not, clears
// isInitializing and so ends this wait.
void MediationTulvoAds::initializeAds() {
    if (wasAlreadyInited()) return;
    const double now = realTime();
    if (isInitializing && now - initStartedAt < INIT_RETRY_SECONDS) return;
    isInitializing = true;
    initStartedAt = now;
    // Registers the listener on the first attempt only, so retries don't add it twice, and before
    // start(), so the start event can't be missed.
    if (!std::exchange(wasInitStarted, true)) setupDelegates();
    KVOLogController::logi("Initializing ad mediation");
    platform::AdMediationService& sdk = service();
    sdk.setVerboseLogging(!KVOConst::isRelease);
    // Consent has to reach the service before start(); it is applied again once the service has
    // answered.
    setConsetForSDK();
    sdk.setSdkKey(AdsMgr::Mediation_SDK_Key());
    sdk.setUserId(KVOUtils::getUniqueID());
    sdk.start();
    clearErrorFor(KVOAdsType::AdsBanner);
    clearErrorFor(KVOAdsType::AdsInterstitial);
    clearErrorFor(KVOAdsType::AdsReward);
}

void MediationTulvoAds::setupDelegates() {
    removeDelegates();
    if (wasAlreadyInited()) return;
    service().addListener(this);
    // Remembered weakly, so the adapter can find this service again without keeping it alive.
    registeredWith_ = installed();
}

void MediationTulvoAds::removeDelegates() {
    if (!wasAlreadyInited()) return;
    try {
        if (auto registered = registeredWith_.lock()) registered->removeListener(this);
    } catch (...) {}
}

void MediationTulvoAds::onSdkStarted(bool success, const std::string& country) {
    KVOLogController::logi(std::string("Initialized ad mediation - ") + (success ? "True" : "False"));
    {
        // The lock ends with this block, before the follow-up work, because the mutex is not
        // recursive and that work could otherwise block on countryCode().
        std::lock_guard lock(countryLock);
        storedCountry() = country;
    }
    onSDKInitialized();
}

void MediationTulvoAds::onSDKInitialized() {
    // The work is queued, so the adapter may be destroyed before it runs. The weak pointer expires
    // with the adapter and is checked before any member is touched.
    KVO::runOnMain([this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.lock()) return;
        GameGrants::current().setTrackingAllowed();
        setConsetForSDK();
        isInitializing = false;
        if (KVOAdsMgr* manager = adsMgr()) manager->onCustomRequestOrCreate();
    });
}

// Status 0 sends nothing and leaves the service's setting as it is. Status 1 gives
// setDoNotSell(false); any other value, such as 2, gives true.
void MediationTulvoAds::setConsetForSDK() {
    const std::int32_t status = GameGrants::current().consentStatus();
    if (status == 0) return;
    service().setDoNotSell(status != 1);
    service().setUserId(KVOUtils::getUniqueID());
}

void MediationTulvoAds::_requestRewardAds(std::int32_t ID) { requestAd(ID, AdUnitKind::Rewarded); }

void MediationTulvoAds::_requestInterstitialAds(std::int32_t ID) { requestAd(ID, AdUnitKind::Interstitial); }

void MediationTulvoAds::requestAd(std::int32_t ID, AdUnitKind kind) {
    if (!wasAlreadyInited()) return;
    AdLoadTracker& tracker = getLoadTracker(ID);
    const std::string unit = getPlacementAd(ID);
    const double now = realTime();
    if (!tracker.shouldLoad(now, service().isReady(kind, unit))) return;
    // Marked before load(), so a result reported from inside that call finds the tracker already
    // loading.
    tracker.onLoadStarted(now);
    service().load(kind, unit);
}

// True means that no ad was ready and a request was tried; requestAd() may still decline it, for
// example before the service is up.
bool MediationTulvoAds::forceRequestRewardAds(std::int32_t ID) {
    if (isRewardAdsAvailable(ID)) return false;
    _requestRewardAds(ID);
    return true;
}

bool MediationTulvoAds::forceRequestInterstitialAds(std::int32_t ID) {
    if (isInterstitialAdsAvailable(ID)) return false;
    _requestInterstitialAds(ID);
    return true;
}

// False means that nothing was handed to the service, so the caller must not wait for a close
// event.
bool MediationTulvoAds::onShowInterstitialAds(std::int32_t ID, const std::string& placement) {
    if (!isInterstitialAdsAvailable(ID)) return false;
    service().show(AdUnitKind::Interstitial, getPlacementAd(ID), placement, std::nullopt);
    return true;
}

bool MediationTulvoAds::onShowRewardAds(std::int32_t ID, const std::string& placement) {
    if (!isRewardAdsAvailable(ID)) return false;
    isWaitingForLateReward = false;
    // Cleared before show(), so a reward earned in the previous ad can't make this one succeed.
    rewardAchievedForUser = false;
    service().show(AdUnitKind::Rewarded, getPlacementAd(ID), placement, std::nullopt);
    return true;
}

// Ends a rewarded ad without its close event. The close is counted as owed, so that
// takeLateClose() can swallow it later, and the result says whether the reward had already come.
// If it had not, a later one is reported through onRewardArrivedAfterClose().
bool MediationTulvoAds::onStuckRewardAdEnded() {
    ++lateRewardCloses;
    isWaitingForLateReward = false;
    wasClosedWithoutReward = !rewardAchievedForUser;
    return rewardAchievedForUser;
}

void MediationTulvoAds::keepAdsLoaded() {
    forceRequestRewardAds(std::int32_t(AdId::DefaultRewards));
    // Rewarded ads are kept loaded even for players whose ads were removed; interstitials are not.
    if (KVOAdsMgr* manager = adsMgr(); manager && manager->areAdsAvailable())
        forceRequestInterstitialAds(std::int32_t(AdId::DefaultInterstitial));
}

// Reached from a close with the reward in hand, from a reward during the wait, or from the end of
// the wait. Clearing isWaitingForLateReward first keeps the timer from ending the same ad again:
// after a reward at 0.5 s, the timer at 2 s finds false. The flags are settled before the manager
// is told, since its callback may start another show that resets them.
void MediationTulvoAds::finishRewardAd(std::int32_t ID) {
    isWaitingForLateReward = false;
    wasClosedWithoutReward = !rewardAchievedForUser;
    rewardCloseEvent(ID, rewardAchievedForUser);
    requestRewardAds(ID);
}

void MediationTulvoAds::rewardCloseEvent(std::int32_t ID, bool status) {
    if (KVOAdsMgr* manager = adsMgr()) manager->callEndRewardAdsDelegate(ID, status);
    // Runs even without a manager, so the tracker is released either way. Callers ask for the next
    // ad only after this.
    getLoadTracker(ID).onAdFinished();
}

void MediationTulvoAds::interstitialCloseEvent(std::int32_t ID) {
    if (KVOAdsMgr* manager = adsMgr()) manager->callEndInterstitialAdsDelegate(ID);
    getLoadTracker(ID).onAdFinished();
}

std::string MediationTulvoAds::errorText(const std::optional<platform::AdErrorInfo>& error) const {
    if (!error) return "Unknown";
    return error->mediatedMessage + "\n" + error->message + "\nCode: " + error->codeName;
}

void MediationTulvoAds::failedInRewardAds(const std::optional<platform::AdErrorInfo>& error) {
    std::string text = errorText(error);
    KVOLogController::loge("Mediation R Error message: " + text);
    saveErrorFor(KVOAdsType::AdsReward, std::move(text));
}

void MediationTulvoAds::failedInInterstitialAds(const std::optional<platform::AdErrorInfo>& error) {
    std::string text = errorText(error);
    KVOLogController::loge("Mediation I Error message: " + text);
    saveErrorFor(KVOAdsType::AdsInterstitial, std::move(text));
}

void MediationTulvoAds::checkAdsState() {
    KVOLogController::logi("Checking ads state for the mediation");
    initializeAds();
}

void MediationTulvoAds::LogSuccessEvent(KVOAdsType adType, const std::optional<platform::AdInfo>& info) {
    // Without impression data there is nothing to report.
    if (!info) return;
    if (KVOAnalytics* hub = KVOAnalytics::installed()) {
        // An exception from analytics is logged here and does not escape into the service's event
        // call.
        try {
            hub->trackAdsImpression(adType, "mediation", info->networkName, info->placement, info->networkPlacement,
                                    info->revenue, {});
        } catch (...) { KVOLogController::logexc(std::current_exception(), "MediationTulvoAds.LogSuccessEvent"); }
    }
    if (!KVOConst::isRelease) KVOLogController::logi("AD INFO: " + info->text);
}

void MediationTulvoAds::onAdLoaded(AdUnitKind kind, const std::string& unit, const platform::AdInfo&) {
    const std::int32_t ID = getAdID(unit);
    switch (kind) {
    case AdUnitKind::Interstitial: getLoadTracker(ID).onLoaded(); break;
    case AdUnitKind::Rewarded:
        getLoadTracker(ID).onLoaded();
        callRewardLoadedDelegate();
        break;
    case AdUnitKind::Banner:
        bannerStatus = ALBannerGameState::BANNER_LOADED;
        // The delegate is copied first, so it may replace or clear the member while it runs.
        if (auto before = onDelegateBeforeShowBaner) before(ID);
        break;
    }
}

// Stores the error text and gives the tracker the time of the failure; no new load is asked for
// here. A failed banner goes to BANNER_ERROR, from which createBanner() may try again.
void MediationTulvoAds::onAdLoadFailed(AdUnitKind kind, const std::string& unit,
                                       const std::optional<platform::AdErrorInfo>& error) {
    const std::int32_t ID = getAdID(unit);
    switch (kind) {
    case AdUnitKind::Interstitial:
        failedInInterstitialAds(error);
        getLoadTracker(ID).onLoadFailed(realTime());
        break;
    case AdUnitKind::Rewarded:
        failedInRewardAds(error);
        getLoadTracker(ID).onLoadFailed(realTime());
        break;
    case AdUnitKind::Banner: bannerStatus = ALBannerGameState::BANNER_ERROR; break;
    }
}

bool MediationTulvoAds::takeLateClose(AdUnitKind kind, std::int32_t ID) {
    // A reference, so the decrement below changes the counter of the right kind.
    int& owed = kind == AdUnitKind::Rewarded ? lateRewardCloses : lateInterstitialCloses;
    const KVOAdsMgr* manager = adsMgr();
    const bool sameKindOnScreen = manager && manager->showTracker.isShowing && manager->showTracker.isDisplayed &&
                                  manager->isShowingRewardAd == (kind == AdUnitKind::Rewarded);
    if (owed == 0 || sameKindOnScreen) return false;
    --owed;
    KVOLogController::logi("The late close of an ad already ended: " + std::to_string(ID));
    // The swallowed close still frees the tracker, otherwise the id's next load would not be
    // prepared.
    getLoadTracker(ID).onAdFinished();
    if (kind == AdUnitKind::Rewarded)
        requestRewardAds(ID);
    else
        requestInterstitialAds(ID);
    return true;
}

void MediationTulvoAds::onAdDisplayed(AdUnitKind kind, const std::string&, const platform::AdInfo&) {
    // Banners have no close to match and do not take part in the manager's show tracking.
    if (kind == AdUnitKind::Banner) return;
    // From now on a close of this kind is the one on screen, and so is a reward.
    (kind == AdUnitKind::Rewarded ? lateRewardCloses : lateInterstitialCloses) = 0;
    if (kind == AdUnitKind::Rewarded) wasClosedWithoutReward = false;
    if (KVOAdsMgr* manager = adsMgr()) manager->onAdDisplayed();
}

// A failed display ends the show at once. A rewarded ad gets false without the late-reward wait,
// since it was never on screen to earn one.
void MediationTulvoAds::onAdDisplayFailed(AdUnitKind kind, const std::string& unit,
                                          const std::optional<platform::AdErrorInfo>& error) {
    const std::int32_t ID = getAdID(unit);
    if (kind == AdUnitKind::Interstitial) {
        failedInInterstitialAds(error);
        interstitialCloseEvent(ID);
        requestInterstitialAds(ID);
    } else if (kind == AdUnitKind::Rewarded) {
        failedInRewardAds(error);
        rewardCloseEvent(ID, false);
        requestRewardAds(ID);
    }
}

void MediationTulvoAds::onAdHidden(AdUnitKind kind, const std::string& unit, const platform::AdInfo&) {
    const std::int32_t ID = getAdID(unit);
    // Checked first, so that the close of an ad already ended can't end a newer show or start a
    // reward wait.
    if (kind != AdUnitKind::Banner && takeLateClose(kind, ID)) return;
    if (kind == AdUnitKind::Interstitial) {
        interstitialCloseEvent(ID);
        requestInterstitialAds(ID);
        return;
    }
    if (kind != AdUnitKind::Rewarded) return;
    if (rewardAchievedForUser) {
        finishRewardAd(ID);
        return;
    }
    // Kept because the reward handler finishes the ad by this id and does not look one up from the
    // unit.
    lateRewardAdID = ID;
    isWaitingForLateReward = true;
    KVOThread::onPostStart(KVO::instance(), LATE_REWARD_WAIT_MS, [this, ID, alive = std::weak_ptr<bool>(alive_)] {
        // The weak pointer is tested first: if the adapter is gone, reading the flag would touch
        // freed memory.
        if (alive.lock() && isWaitingForLateReward) finishRewardAd(ID);
    });
}

// Interstitial and rewarded impressions are reported; banner revenue is not.
void MediationTulvoAds::onAdRevenuePaid(AdUnitKind kind, const std::string&,
                                        const std::optional<platform::AdInfo>& info) {
    if (kind == AdUnitKind::Interstitial) LogSuccessEvent(KVOAdsType::AdsInterstitial, info);
    if (kind == AdUnitKind::Rewarded) LogSuccessEvent(KVOAdsType::AdsReward, info);
}

void MediationTulvoAds::onRewardReceived(const std::string&, const platform::AdReward& reward,
                                         const platform::AdInfo&) {
    KVOLogController::logi("User achieved reward " + reward.label);
    KVOAdsMgr* manager = adsMgr();
    const bool rewardedAdOnScreen =
        manager && manager->isShowingRewardAd && manager->showTracker.isShowing && manager->showTracker.isDisplayed;
    // The order of the cases decides whose reward it is. For an ad closed at 10 s, a reward at
    // 11.2 s lands here and the ad succeeds. At 12 s the wait ends in failure, so a reward at 13 s
    // with no new rewarded ad on screen takes the last branch. The exchange there lets one failed
    // close report at most one late reward; a reward that fits no case is only logged.
    if (isWaitingForLateReward) {
        rewardAchievedForUser = true;
        finishRewardAd(lateRewardAdID);
    } else if (rewardedAdOnScreen) {
        rewardAchievedForUser = true;
    } else if (std::exchange(wasClosedWithoutReward, false)) {
        // Before the next rewarded ad is on screen a reward is an earlier ad's, one already closed without it.
        if (manager) manager->onRewardArrivedAfterClose();
    }
}

void MediationTulvoAds::createBanner(std::int32_t ID) {
    if (!wasAlreadyInited()) return;
    if (bannerStatus != ALBannerGameState::BANNER_UKNOWN && bannerStatus != ALBannerGameState::BANNER_ERROR) return;
    // Set before the service is called, so a load event raised inside createBanner() is not
    // overwritten, and a second call returns early.
    bannerStatus = ALBannerGameState::BANNER_LOADING;
    const std::string unit = getPlacementAd(ID);
    service().createBanner(unit);
    service().setBannerBackground(unit, 0, 0, 0, 0);
}

void MediationTulvoAds::showBanner(std::int32_t ID) {
    switch (bannerStatus) {
    case ALBannerGameState::BANNER_LOADED:
    case ALBannerGameState::BANNER_HIDDEN:
        bannerStatus = ALBannerGameState::BANNER_VISIBLE;
        service().showBanner(getPlacementAd(ID));
        break;
    case ALBannerGameState::BANNER_UKNOWN:
    // Only creates the banner; showing it takes another call once it has loaded. While it is
    // loading or already visible, a call does nothing.
    case ALBannerGameState::BANNER_ERROR: createBanner(ID); break;
    default: break;
    }
}

void MediationTulvoAds::hideBanner(std::int32_t ID) {
    if (bannerStatus == ALBannerGameState::BANNER_HIDDEN) return;
    // From this state showBanner() can bring the banner back without creating it again.
    bannerStatus = ALBannerGameState::BANNER_HIDDEN;
    service().hideBanner(getPlacementAd(ID));
}

// A banner still loading counts as available, while one already visible does not. The id is
// ignored because one status serves all banners.
bool MediationTulvoAds::isBannerAvailable(std::int32_t) {
    return bannerStatus == ALBannerGameState::BANNER_LOADING || bannerStatus == ALBannerGameState::BANNER_LOADED ||
           bannerStatus == ALBannerGameState::BANNER_HIDDEN;
}

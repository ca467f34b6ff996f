#pragma once

#include "platform/services/AdMediationService.h"
#include "services/ads/AdLoadTracker.h"
#include "services/ads/KVOAdsBase.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

enum class ALBannerGameState : std::int32_t {
    BANNER_UKNOWN = 0,
    BANNER_LOADING = 1,
    BANNER_LOADED = 2,
    BANNER_HIDDEN = 3,
    BANNER_VISIBLE = 4,
    BANNER_ERROR = 5,
};

/// The game's ad adapter over the ad-mediation service. It starts the service once (retried at most every
/// 60 seconds), keeps one load tracker per ad id, turns the service's events into the manager's calls, waits
/// 2 seconds of real time after a rewarded ad closed without reward in case the reward comes late, reports a
/// reward that comes even later as a late reward, and forwards every paid impression to analytics.
class MediationTulvoAds : public KVOAdsBase, private platform::AdMediationListener {
public:
    static constexpr std::int32_t LATE_REWARD_WAIT_MS = 2000;
    static constexpr float INIT_RETRY_SECONDS = 60;

    MediationTulvoAds();
    ~MediationTulvoAds() override;

    /// The country the service reported when it started; empty before. Any thread.
    static std::string countryCode();

    /// The service in use: the local placeholder ads unless replaced. Null puts the local one back.
    static void setService(std::shared_ptr<platform::AdMediationService> service);
    static platform::AdMediationService& service();

    void onApplicationPause(bool) override {}
    bool isRewardAdsAvailable(std::int32_t ID) override;
    bool isInterstitialAdsAvailable(std::int32_t ID) override;
    void initializeAds() override;
    void setupDelegates() override;
    void removeDelegates() override;
    bool forceRequestRewardAds(std::int32_t ID) override;
    bool forceRequestInterstitialAds(std::int32_t ID) override;
    bool onShowInterstitialAds(std::int32_t ID, const std::string& placement) override;
    bool onShowRewardAds(std::int32_t ID, const std::string& placement) override;
    bool onStuckRewardAdEnded() override;
    void onStuckInterstitialAdEnded() override { ++lateInterstitialCloses; }
    void keepAdsLoaded() override;
    void createBanner(std::int32_t ID) override;
    void showBanner(std::int32_t ID) override;
    void hideBanner(std::int32_t ID) override;
    bool isBannerAvailable(std::int32_t ID) override;
    bool wasAlreadyInited() override;

    AdLoadTracker& getLoadTracker(std::int32_t ID) { return loadTrackers[ID]; }
    void _requestRewardAds(std::int32_t ID);
    void _requestInterstitialAds(std::int32_t ID);
    /// Loads an ad of the kind for the id's unit, once the SDK is up and its load tracker lets it.
    void requestAd(std::int32_t ID, platform::AdUnitKind kind);
    void setConsetForSDK();
    void onSDKInitialized();
    void LogSuccessEvent(KVOAdsType adType, const std::optional<platform::AdInfo>& info);
    void finishRewardAd(std::int32_t ID);
    void rewardCloseEvent(std::int32_t ID, bool status);
    void interstitialCloseEvent(std::int32_t ID);
    void failedInRewardAds(const std::optional<platform::AdErrorInfo>& error);
    void failedInInterstitialAds(const std::optional<platform::AdErrorInfo>& error);
    void checkAdsState();

    bool rewardAchievedForUser = false;
    std::map<std::int32_t, AdLoadTracker> loadTrackers;
    bool isInitializing = false;
    bool isWaitingForLateReward = false;
    std::int32_t lateRewardAdID = 0;
    bool wasClosedWithoutReward = false;
    /// Closes still owed by ads the manager ended without them, by kind. Such a close that comes while no ad
    /// of its kind is on screen is that earlier ad's, and ends nothing.
    int lateInterstitialCloses = 0;
    int lateRewardCloses = 0;
    bool wasInitStarted = false;
    double initStartedAt = 0;
    ALBannerGameState bannerStatus = ALBannerGameState::BANNER_UKNOWN;

private:
    void onSdkStarted(bool success, const std::string& countryCode) override;
    void onAdLoaded(platform::AdUnitKind, const std::string& unit, const platform::AdInfo&) override;
    void onAdLoadFailed(platform::AdUnitKind, const std::string& unit,
                        const std::optional<platform::AdErrorInfo>& error) override;
    void onAdDisplayed(platform::AdUnitKind, const std::string& unit, const platform::AdInfo&) override;
    void onAdDisplayFailed(platform::AdUnitKind, const std::string& unit,
                           const std::optional<platform::AdErrorInfo>& error) override;
    void onAdHidden(platform::AdUnitKind, const std::string& unit, const platform::AdInfo&) override;
    void onAdRevenuePaid(platform::AdUnitKind, const std::string& unit,
                         const std::optional<platform::AdInfo>& info) override;
    void onRewardReceived(const std::string& unit, const platform::AdReward& reward, const platform::AdInfo&) override;

    std::string errorText(const std::optional<platform::AdErrorInfo>& error) const;
    /// True when a close of that kind belongs to an ad the manager already ended; it then only makes way for
    /// the next load.
    bool takeLateClose(platform::AdUnitKind kind, std::int32_t ID);

    /// Read by delayed and queued calls: they do nothing once the adapter is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    /// The service the handlers were registered with.
    std::weak_ptr<platform::AdMediationService> registeredWith_;
};

#pragma once

#include "framework/scene/KVOBaseBehaviour.h"
#include "services/ads/AdShowTracker.h"
#include "services/ads/KVOAdsBase.h"
#include "services/ads/RewardAdsInterface.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

/// The ads manager. It owns one adapter and shows interstitial and rewarded ads named by ad ids: for every
/// show it pauses the game and the music, shows the ad waiting panel and later hands the show's result to
/// the caller's callback exactly once, whichever ending comes first (the network's close, an immediate
/// failure or the stuck-ad watchdog). It keeps the clock of the last shown ad, checks the ads' health every
/// 5 seconds of real time and drives the adapter's request queue. Main thread.
class KVOAdsMgr : public KVOBaseBehaviour<KVOAdsMgr> {
    MULVER_COMPONENT(KVOAdsMgr, KVOBehaviour)
public:
    using EndInterstitial = std::function<void()>;
    using EndReward = std::function<void(bool success)>;

    static constexpr float DISPLAYED_AD_LIMIT_SECONDS = 180;
    static constexpr float HEALTH_CHECK_SECONDS = 5;

    KVOAdsMgr();
    ~KVOAdsMgr() override;

    virtual void markAsANewSession() {}
    virtual void checkAdsState() {}
    /// Once the SDK has started.
    virtual void onCustomRequestOrCreate() {}
    /// True unless the facade reports the ads as removed.
    virtual bool areAdsAvailable();
    /// A reward arrived after its ad was already closed as failed.
    virtual void onRewardArrivedAfterClose() {}
    virtual std::int64_t getDefaultShowTimeInMs() { return 120000; }
    virtual std::string convertIDtoRewardAds(std::int32_t ID) = 0;
    virtual std::string convertIDtoInterstitialAds(std::int32_t ID) = 0;

    void showInterstitialAd(std::int32_t ID, EndInterstitial endAdsDelegate, const std::string& placement);
    /// The callback gets true only when the reward was earned.
    void showRewardAd(std::int32_t ID, EndReward endAdsDelegate, const std::string& placement);
    bool isInterstitialAdAvailable(std::int32_t ID);
    bool isRewardAdAvailable(std::int32_t ID);
    void requestInterstitialAd(std::int32_t ID);
    void requestRewardAd(std::int32_t ID);
    bool canWorkWithAds();
    void initAds();
    void updateAdsHealth();
    void updateAdsRequestQueue();
    void addRewardedListener(RewardAdsInterface* listener);
    void clearAndAddRewardedListener(RewardAdsInterface* listener);
    /// Milliseconds since the last ad; the first call starts the clock and answers 0.
    std::int64_t getTimeInMsSinceLastShow();
    void updateAdsShowingTime();
    static bool isAdsOpen();
    /// Whether the singleton exists; readable from a worker thread.
    static bool managerExists() { return exists_; }
    static bool takeResumeFromAd();

    // Called by the adapter.
    void callEndInterstitialAdsDelegate(std::int32_t ID);
    void callEndRewardAdsDelegate(std::int32_t ID, bool status);
    void onAdDisplayed() { showTracker.onAdDisplayed(); }
    /// The player gives up on an ad the network never put on screen: the flow ends as the watchdog ends it.
    void endAdNeverShown();
    void callUpadateRewardAdsAvability();

    bool canShowTimeDependsOnDefaultShowTime();
    std::string getLatestErrorFor(KVOAdsType type);
    void markAdStarted(bool isReward, std::int32_t ID);
    void incrementAdsCounter(bool isRewardAds, std::int32_t ID);
    void resetAdsCounter();
    std::int32_t getAdsCounter(bool isRewardAds) const;
    void onApplicationPause(bool isPause);
    void createBanner(std::int32_t ID);
    void showBanner(std::int32_t ID);
    void hideBanner(std::int32_t ID);
    bool isBannerAvailable(std::int32_t ID);

    KVOAdsBase* adapter() const { return mobileAds.get(); }

    bool isAdsAlreadyOpen = false;
    bool wasInterstitialCloseCalled = false;
    bool wasRewardCloseCalled = false;
    std::unique_ptr<KVOAdsBase> mobileAds;
    AdShowTracker showTracker{DISPLAYED_AD_LIMIT_SECONDS};
    bool isShowingRewardAd = false;
    std::int32_t showingAdID = 0;
    bool wasInitRequested = false;
    float nextHealthCheckAt = 0;
    EndInterstitial interstitialEndAdsDelegate;
    EndReward rewardEndAdsDelegate;
    std::int64_t lastTimeInMs = -1;
    std::int32_t counterInterstitialAds = 0;
    std::int32_t counterRewardedAds = 0;

    void onCreated() override;
    void onDestroyed() override;

protected:
    void closeInterstitialAdsAndCallDelegates(std::int32_t ID, EndInterstitial callback);
    void closeRewardsAdsAndCallDelegates(std::int32_t ID, bool isSuccess, EndReward callback);
    void closeStuckAd();
    /// Ends the open flow without the network: a rewarded ad succeeds only when its reward already arrived.
    void endOpenAd();
    /// Pauses the game and the music and shows the waiting panel.
    void pauseForAd();

private:
    struct Listener {
        RewardAdsInterface* listener = nullptr;
        /// Set when the listener is a scene component; a destroyed one is dropped.
        platform::Ref<platform::Component> component;
        bool isComponent = false;
    };
    std::vector<Listener> rewardedListeners;
    static inline std::atomic<bool> exists_ = false;
};

/// The concrete manager the game's derives from.
class TulvoAdsMgr : public KVOAdsMgr {
    MULVER_COMPONENT(TulvoAdsMgr, KVOAdsMgr)
};

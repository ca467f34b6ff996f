#pragma once

#include "services/analytics/KVOAdsType.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class KVOAdsMgr;

/// The adapter between the ads manager and one ad network. The base keeps what every adapter shares: the
/// two queues of ad ids to load, worked off one id of each kind per pass, every 30 seconds of usable time;
/// the last error text of each kind; the mapping between the game's ad ids and the network's unit ids.
class KVOAdsBase {
public:
    static constexpr float REQUEST_PASS_SECONDS = 30;

    virtual ~KVOAdsBase() = default;

    virtual void onApplicationPause(bool /*isPause*/) {}
    virtual bool isAdsVisibleOrOpen() { return isAdsOpen; }
    virtual bool isRewardAdsAvailable(std::int32_t /*ID*/) { return isAdsOpen; }
    virtual bool isInterstitialAdsAvailable(std::int32_t /*ID*/) { return isAdsOpen; }
    virtual void initializeAds() {}
    virtual void setupDelegates() {}
    virtual void removeDelegates() {}
    /// True when a load was needed.
    virtual bool forceRequestRewardAds(std::int32_t /*ID*/) { return true; }
    virtual bool forceRequestInterstitialAds(std::int32_t /*ID*/) { return true; }
    /// True when the show was handed to the network.
    virtual bool onShowInterstitialAds(std::int32_t /*ID*/, const std::string& /*placement*/) { return false; }
    virtual bool onShowRewardAds(std::int32_t /*ID*/, const std::string& /*placement*/) { return false; }
    /// True when the network had granted the reward of the stuck ad.
    virtual bool onStuckRewardAdEnded() { return false; }
    /// The manager ended an interstitial without its close.
    virtual void onStuckInterstitialAdEnded() {}
    virtual void keepAdsLoaded() {}
    virtual void createBanner(std::int32_t /*ID*/) {}
    virtual void showBanner(std::int32_t /*ID*/) {}
    virtual void hideBanner(std::int32_t /*ID*/) {}
    virtual bool isBannerAvailable(std::int32_t /*ID*/) { return false; }
    /// The network's SDK has started.
    virtual bool wasAlreadyInited() { return false; }

    static KVOAdsMgr* adsMgr();
    void callRewardLoadedDelegate();
    /// The unit id of an ad id; the empty text, after an error line, for an unknown id.
    std::string getPlacementAd(std::int32_t ID) const;
    /// The ad id of a unit id; -1, after an error line, for an unknown unit.
    std::int32_t getAdID(const std::string& adUnit) const;

    void requestRewardAds(std::int32_t ID);
    void addRequestForRewardedAds(std::int32_t ID) { _addRequestFor(ID, requestRewardAdsList, true); }
    void requestInterstitialAds(std::int32_t ID) { _addRequestFor(ID, requestInterstitialAdsList, false); }
    void addRequestForInterstitialAds(std::int32_t ID) { _addRequestFor(ID, requestInterstitialAdsList, false); }
    void _addRequestFor(std::int32_t ID, std::vector<std::int32_t>& list, bool isReward);
    /// Counts down on real time; at 0 works off both queues and starts again at 30 seconds.
    void updateAdsRequestQueue(float realDeltaSeconds);
    void _callRequestAdsFor(std::vector<std::int32_t>& list, bool isReward);

    const std::optional<std::string>& ErrorInterstitial() const { return lastIError; }
    const std::optional<std::string>& ErrorReward() const { return lastRError; }
    const std::optional<std::string>& ErrorBanner() const { return lastBError; }
    void saveErrorFor(KVOAdsType ads, std::string error);
    void clearErrorFor(KVOAdsType ads);

    bool isLoaded = false;
    bool isLoadedRewardAds = false;
    bool isAdsOpen = false;
    std::function<void(std::int32_t ID)> onDelegateBeforeShowBaner;
    std::vector<std::int32_t> requestRewardAdsList;
    std::vector<std::int32_t> requestInterstitialAdsList;
    float toRequestTimeInS = 5;
    std::optional<std::string> lastIError;
    std::optional<std::string> lastRError;
    std::optional<std::string> lastBError;
};

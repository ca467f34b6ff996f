#pragma once

#include "services/ads/AdId.h"
#include "services/ads/KVOAdsMgr.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

/// The game's ads manager and the only way the game shows ads. One open flag per ad kind keeps a second show
/// of a kind from starting while one is open; the time scale the game had before an ad is restored after
/// it; the next ad of the kind is asked for after each show. Interstitials pass the game's own rules (ads
/// removed, buyers, the first-session grace) and then the interstitial policy.
class AdsMgr : public TulvoAdsMgr {
    MULVER_COMPONENT(AdsMgr, TulvoAdsMgr)
public:
    static constexpr std::int32_t FIRST_SESSION_GRACE_SECONDS = 300;
    static constexpr std::int32_t LATE_REWARD_DIAMONDS = 10;

    /// The mediation network's key, from the account settings' "ads" section. A secret: never logged.
    static std::string Mediation_SDK_Key();
    /// Ad id to the network's unit id, from the same section.
    static std::map<std::int32_t, std::string> dictAdUnitIds();

    static AdsMgr* get();
    static AdsMgr* ads() { return get(); }

    bool isRewardAdsAvailable() { return isRewardAdAvailable(std::int32_t(AdId::DefaultRewards)); }
    void requestRewardAds() { requestRewardAd(std::int32_t(AdId::DefaultRewards)); }
    void showRewardedAds(AdId ID, std::function<void(bool)> endRewardDelegate, const std::string& placement);
    void showInterstitialAds(AdId ID, std::function<void()> afterAdsDelegate, const std::string& placement);
    /// Whether interstitials may be shown at all, before the policy is asked.
    bool canShowIAds();

    void attachBase() override;
    void onAwake() override;
    void onCustomRequestOrCreate() override;
    void onRewardArrivedAfterClose() override;
    std::int64_t getDefaultShowTimeInMs() override { return 240000; }
    std::string convertIDtoRewardAds(std::int32_t) override { return {}; }
    std::string convertIDtoInterstitialAds(std::int32_t) override { return {}; }

    void onFrame() override;

    bool isRevAdsOpen = false;
    bool isIntAdsOpen = false;
};

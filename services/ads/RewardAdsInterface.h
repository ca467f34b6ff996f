#pragma once

/// Told when the availability of rewarded ads may have changed.
class RewardAdsInterface {
public:
    virtual ~RewardAdsInterface() = default;
    virtual void onRewardedAdsIsUpdated() = 0;
};

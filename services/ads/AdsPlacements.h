#pragma once

#include <cstdint>
#include <string>

/// The places in the game that show ads. A placement only travels as its name: to the network's show call,
/// to analytics and to the interstitial policy.
struct AdsPlacements {
    static constexpr std::int32_t RewardAds_Game = 1;
    static constexpr std::int32_t RewardAds_Statistics = 2;
    static constexpr std::int32_t RewardAds_Respawn = 3;
    static constexpr std::int32_t RewardAds_BuyForFree = 4;
    static constexpr std::int32_t RewardAds_FreeRefueling = 5;
    static constexpr std::int32_t RewardAds_Double = 6;
    static constexpr std::int32_t RewardAds_Rewert_Coins = 7;
    static constexpr std::int32_t RewardAds_Balloon = 8;
    static constexpr std::int32_t RewardAds_NeedMoreMoney = 9;
    static constexpr std::int32_t InterstitialAds = 51;
    static constexpr std::int32_t InterstitialAds_Map = 52;
    static constexpr std::int32_t InterstitialAds_Shop = 53;
    static constexpr std::int32_t InterstitialAds_IapShop = 54;
    static constexpr std::int32_t InterstitialAds_Respawn = 55;

    /// The analytics name; "Unknown" for any id not named above.
    static std::string toString(std::int32_t placement);
};

#pragma once

#include "services/purchases/GameGrants.h"

#include <cstdint>
#include <string>

/// What each product gives, and the stateless purchase rules.
struct PurchaseLogic {
    static constexpr std::int32_t ONE_TIME_PACK_OWNED = 100;

    static constexpr std::int32_t IAP_MONEY_SPECIAL_1 = 35000;
    static constexpr std::int32_t IAP_MONEY_SPECIAL_2 = 120000;
    static constexpr std::int32_t IAP_MONEY_SPECIAL_3 = 500000;
    static constexpr std::int32_t IAP_DIAMONDS_SPECIAL_1 = 180;
    static constexpr std::int32_t IAP_DIAMONDS_SPECIAL_2 = 200;
    static constexpr std::int32_t IAP_DIAMONDS_SPECIAL_3 = 750;
    static constexpr std::int32_t IAP_MONEY_1 = 30;
    static constexpr std::int32_t IAP_MONEY_2 = 70;
    static constexpr std::int32_t IAP_MONEY_3 = 250;
    static constexpr std::int32_t IAP_MONEY_4 = 1300;
    static constexpr std::int32_t IAP_MONEY_5 = 4200;

    /// A special pack already delivered; never for other products.
    static bool isRepeatDelivery(const std::string& ski, std::int32_t packMarker, std::int32_t lastPack2Time);
    static PurchaseReward getReward(const std::string& ski);
    /// One more, from 1 up to 10.
    static std::int32_t getNewPurchaseCount(std::int32_t purchases);
    /// The daily offer: 1 to 3, or 0 when every pack is owned.
    static std::int32_t chooseDailyPack(std::int32_t roll, bool isPack1Owned, bool isPack2Owned, bool isPack3Owned);
    /// The three special packs, the ads-removal products.
    static bool isSpecialPack(const std::string& ski);
    static bool isAdsRemoval(const std::string& ski);
};

/*
 * Stateless purchase rules: products are recognised by comparing identifiers from KVOGame, and
 * markers, counts and the roll come in as arguments. Nothing is remembered between calls.
 */
#include "services/purchases/PurchaseLogic.h"

#include "services/game_services/KVOGame.h"

#include <array>

bool PurchaseLogic::isSpecialPack(const std::string& ski) {
    return ski == KVOGame::IAP_MONEY_SPECIAL_1_SKI() || ski == KVOGame::IAP_MONEY_SPECIAL_2_SKI() ||
           ski == KVOGame::IAP_MONEY_SPECIAL_3_SKI();
}

bool PurchaseLogic::isAdsRemoval(const std::string& ski) {
    return ski == KVOGame::IAP_REMOVE_ADS() || ski == KVOGame::IAP_REMOVE_ADS_OLD_IOS() ||
           ski == KVOGame::productId("IAP_REMOVE_ADS_2");
}

bool PurchaseLogic::isRepeatDelivery(const std::string& ski, std::int32_t packMarker, std::int32_t lastPack2Time) {
    if (ski == KVOGame::IAP_MONEY_SPECIAL_1_SKI() || ski == KVOGame::IAP_MONEY_SPECIAL_3_SKI())
        return packMarker == ONE_TIME_PACK_OWNED;
    // This pack has a second sign of delivery: a positive time counts even while the marker holds
    // another value.
    if (ski == KVOGame::IAP_MONEY_SPECIAL_2_SKI()) return lastPack2Time > 0 || packMarker == ONE_TIME_PACK_OWNED;
    return false;
}

PurchaseReward PurchaseLogic::getReward(const std::string& ski) {
    if (isAdsRemoval(ski)) return {0, 0, true};
    // The first number is the slot special packs fill with diamonds; plain packs put their
    // IAP_MONEY_n amount there and leave the second at 0.
    const std::array<std::pair<std::string, PurchaseReward>, 8> table = {{
        {KVOGame::IAP_MONEY_PACK_1(), {IAP_MONEY_1, 0, false}},
        {KVOGame::IAP_MONEY_PACK_2(), {IAP_MONEY_2, 0, false}},
        {KVOGame::IAP_MONEY_PACK_3(), {IAP_MONEY_3, 0, false}},
        {KVOGame::IAP_MONEY_PACK_4(), {IAP_MONEY_4, 0, false}},
        {KVOGame::IAP_MONEY_PACK_5(), {IAP_MONEY_5, 0, false}},
        {KVOGame::IAP_MONEY_SPECIAL_1_SKI(), {IAP_DIAMONDS_SPECIAL_1, IAP_MONEY_SPECIAL_1, false}},
        {KVOGame::IAP_MONEY_SPECIAL_2_SKI(), {IAP_DIAMONDS_SPECIAL_2, IAP_MONEY_SPECIAL_2, false}},
        {KVOGame::IAP_MONEY_SPECIAL_3_SKI(), {IAP_DIAMONDS_SPECIAL_3, IAP_MONEY_SPECIAL_3, false}},
    }};
    for (const auto& [id, reward] : table)
        if (id == ski) return reward;
    return {};
}

std::int32_t PurchaseLogic::getNewPurchaseCount(std::int32_t purchases) {
    // The cap is tested before adding, so a huge count cannot overflow: 9 gives 10, and 10 stays
    // 10.
    if (purchases < 0) return 1;
    return purchases >= 10 ? 10 : purchases + 1;
}

std::int32_t PurchaseLogic::chooseDailyPack(std::int32_t roll, bool isPack1Owned, bool isPack2Owned,
                                            bool isPack3Owned) {
    const std::array<bool, 3> owned = {isPack1Owned, isPack2Owned, isPack3Owned};
    // A roll of 100 starts at pack 3, 200 at pack 1 and 201 at pack 2.
    const int start = roll < 101 ? 3 : roll <= 200 ? 1 : 2;
    for (int step = 0; step < 3; ++step) {
        // Wraps within 1 to 3: from start 3 with pack 3 owned, step 1 gives (3 - 1 + 1) % 3 + 1 =
        // 1.
        const int pack = (start - 1 + step) % 3 + 1;
        if (!owned[pack - 1]) return pack;
    }
    return 0;
}

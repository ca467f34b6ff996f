#include "services/purchases/KVOPurchaseItem.h"

#include "framework/utils/KVOUtils.h"
#include "services/analytics/GameEvents.h"
#include "services/game_services/KVOGame.h"

#include <fmt/format.h>

const std::string& KVOPurchaseItem::SKI() const { return KVOUtils::isiOS() ? idIOS : idAndroid; }

std::vector<KVOPurchaseItem> GenPurchase::productList() {
    return {
        {KVOGame::IAP_MONEY_SPECIAL_1_SKI(), false},
        {KVOGame::IAP_MONEY_SPECIAL_2_SKI(), false},
        {KVOGame::IAP_MONEY_SPECIAL_3_SKI(), false},
        {KVOGame::IAP_REMOVE_ADS(), false},
        {KVOGame::productId("IAP_REMOVE_ADS_2"), false},
        {KVOGame::IAP_MONEY_PACK_1(), true},
        {KVOGame::IAP_MONEY_PACK_2(), true},
        {KVOGame::IAP_MONEY_PACK_3(), true},
        {KVOGame::IAP_MONEY_PACK_4(), true},
        {KVOGame::IAP_MONEY_PACK_5(), true},
    };
}

std::map<std::string, std::string> GenPurchase::localPrices() {
    std::map<std::string, std::string> prices;
    const auto& euros = KVOAnalyticsOld::priceInEur();
    for (const KVOPurchaseItem& item : productList()) {
        const auto found = euros.find(item.SKI());
        prices[item.SKI()] = fmt::format("{:.2f} €", found == euros.end() ? 4.99 : found->second);
    }
    return prices;
}

/*
 * Builds the product catalogue and derives from it the prices and titles that the local store
 * shows. Both maps are keyed by the platform's product id, so they match the ids the store is
 * asked for.
 */
#include "services/purchases/KVOPurchaseItem.h"

#include "framework/utils/KVOUtils.h"
#include "services/analytics/GameEvents.h"
#include "services/game_services/KVOGame.h"
#include "services/purchases/PurchaseLogic.h"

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
        // Two decimals are always written, so 2.5 becomes "2.50 €"; a product without a listed
        // price gets "4.99 €".
        prices[item.SKI()] = fmt::format("{:.2f} €", found == euros.end() ? 4.99 : found->second);
    }
    return prices;
}

namespace {

/// 35000 as "35,000".
std::string grouped(std::int64_t amount) {
    std::string digits = std::to_string(amount);
    // Works from the right, so earlier insertions do not shift later positions: 1234567 gets a
    // comma at 4, then at 1, giving "1,234,567". The position is signed so that short numbers go
    // to zero or below and end the loop.
    for (auto at = std::ptrdiff_t(digits.size()) - 3; at > 0; at -= 3) digits.insert(std::size_t(at), ",");
    return digits;
}

} // namespace

std::map<std::string, std::string> GenPurchase::localTitles() {
    std::map<std::string, std::string> titles;
    for (const KVOPurchaseItem& item : productList()) {
        const std::string& id = item.SKI();
        const PurchaseReward reward = PurchaseLogic::getReward(id);
        // Later lines override or wrap this title: 1300 diamonds with 35000 money ends as "Special
        // Pack: 1,300 Diamonds + 35,000 Cash".
        std::string title = reward.removesAds || PurchaseLogic::isAdsRemoval(id) ? "Remove Ads" : "";
        if (reward.diamonds > 0) title = grouped(reward.diamonds) + " Diamonds";
        if (reward.money > 0) title = "Special Pack: " + title + " + " + grouped(reward.money) + " Cash";
        titles[id] = title;
    }
    return titles;
}

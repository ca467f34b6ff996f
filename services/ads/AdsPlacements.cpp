/*
 * Turns a placement id into its name by walking a fixed table, so a new placement needs a row here
 * as well as its constant.
 */
#include "services/ads/AdsPlacements.h"

#include <array>
#include <utility>

std::string AdsPlacements::toString(std::int32_t placement) {
    // The size must match the rows: a spare slot would hold id 0 with a null name, which can't
    // become a string.
    static constexpr std::array<std::pair<std::int32_t, const char*>, 13> names = {{
        {RewardAds_Game, "Game"},
        {RewardAds_Statistics, "Statistics"},
        {RewardAds_Respawn, "Respawn"},
        {RewardAds_BuyForFree, "BuyForFree"},
        {RewardAds_FreeRefueling, "FreeRefueling"},
        {RewardAds_Double, "Double"},
        {RewardAds_Rewert_Coins, "Rewert_Coins"},
        {RewardAds_Balloon, "Balloon"},
        {RewardAds_NeedMoreMoney, "NeedMoreMoney"},
        {InterstitialAds_Map, "Int_Map"},
        {InterstitialAds_Shop, "Int_Shop"},
        {InterstitialAds_IapShop, "Int_IapShop"},
        {InterstitialAds_Respawn, "Int_Respawn"},
    }};
    for (const auto& [id, name] : names)
        if (id == placement) return name;
    // Reached by ids without a row, 51 among them; 52 stops at its row and gives "Int_Map".
    return "Unknown";
}

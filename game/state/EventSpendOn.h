#pragma once

#include <string_view>

/// The label of every money or diamond change. Spend labels go with negative amounts, earn labels with
/// positive ones.
struct EventSpendOn {
    static constexpr std::string_view Spend_Fuel = "fuel";
    static constexpr std::string_view Spend_Life = "life";
    static constexpr std::string_view Spend_Respawn = "respawn";
    static constexpr std::string_view Spend_BuildingBase = "building_base";
    static constexpr std::string_view Spend_UpgradeMulver = "upgrade_mulver";
    static constexpr std::string_view Spend_BuyAction = "buy_action";
    static constexpr std::string_view Spend_Other = "other";
    static constexpr std::string_view Spend_Exchange = "exchange";
    static constexpr std::string_view Earn_ClaimedReward = "claimed_reward";
    static constexpr std::string_view Earn_AdsReward = "ads_reward";
    static constexpr std::string_view Earn_BalloonReward = "balloon_reward";
    static constexpr std::string_view Earn_Digged = "digged";
    static constexpr std::string_view Earn_Treasure = "treasure";
    static constexpr std::string_view Earn_SoldMineral = "sold_mineral";
    static constexpr std::string_view Earn_BoughtPackage = "bought_package";

    /// Finds while digging wait for the timed save; every other change asks for a save at once.
    static constexpr bool asksForSaveAtOnce(std::string_view label) {
        return label != Earn_Digged && label != Earn_Treasure;
    }
};

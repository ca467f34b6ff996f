/*
 * Answers questions about ids by passing them to the leaderboard and achievement tables and to the
 * account settings. Each call works out its answer afresh and returns a string or map of its own.
 */
#include "services/game_services/KVOGame.h"

#include "platform/services/AccountSettings.h"
#include "services/game_services/GenAchievement.h"
#include "services/game_services/GenLeaderboard.h"

#include <cctype>

std::string KVOGame::LEADERBOARD_HEIGHT() {
    // SKI returns a reference into a temporary record, so the return type must stay a value: the
    // copy is made before the record is destroyed.
    return GenLeaderboard::itemFor(GenLeaderboard::leaderboardUndergroundDiscover).SKI();
}
std::string KVOGame::LEADERBOARD_MONEY() {
    return GenLeaderboard::itemFor(GenLeaderboard::leaderboardMoneyLover).SKI();
}
std::string KVOGame::LEADERBOARD_SCORE() {
    return GenLeaderboard::itemFor(GenLeaderboard::leaderboardBestGameScore).SKI();
}
std::string KVOGame::LEADERBOARD_DIAMOND() {
    // Takes the Play id on both platforms, unlike the three boards above, which follow the running
    // one.
    return GenLeaderboard::itemFor(GenLeaderboard::leaderboardDiamondFinder).idGooglePlay;
}

std::map<std::int32_t, std::string> KVOGame::ACHIEVEMENTS_LIST() {
    std::map<std::int32_t, std::string> list;
    for (const auto& entry : GenAchievement::entries()) list[entry.index] = GenAchievement::idFor(entry.key);
    return list;
}

// Index 31 finds achievementGoldMoneybag and gives its id; index 30 has no row and gives an empty
// result.
std::optional<std::string> KVOGame::achievementFor(std::int32_t encyclopediaIndex) {
    for (const auto& entry : GenAchievement::entries())
        if (entry.index == encyclopediaIndex) return GenAchievement::idFor(entry.key);
    return std::nullopt;
}

std::string KVOGame::productId(std::string_view constant) {
    const auto& ids = platform::AccountSettings::current().productIds;
    if (const auto found = ids.find(std::string(constant)); found != ids.end()) return found->second;
    std::string local = "mulver.local.";
    // IAP_REMOVE_ADS becomes mulver.local.iap_remove_ads. The cast matters because tolower is
    // undefined for negative char values.
    for (char c : constant) local += char(std::tolower(static_cast<unsigned char>(c)));
    return local;
}

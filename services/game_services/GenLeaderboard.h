#pragma once

#include "services/game_services/KVOGameCenterItem.h"

#include <string>
#include <vector>

/// The game's four leaderboards; their ids come from the account settings.
struct GenLeaderboard {
    static inline const std::string leaderboardUndergroundDiscover = "leaderboardUndergroundDiscover";
    static inline const std::string leaderboardMoneyLover = "leaderboardMoneyLover";
    static inline const std::string leaderboardBestGameScore = "leaderboardBestGameScore";
    static inline const std::string leaderboardDiamondFinder = "leaderboardDiamondFinder";

    /// Four new records with each platform's id.
    static std::vector<KVOGameCenterItem> leaderboardList();
    /// The board's ids: the account settings' ones, else local ids of the same form.
    static KVOGameCenterItem itemFor(const std::string& key);
};

/*
 * Builds leaderboard records, each with an iOS id and a Play id. A local table supplies default
 * ids and the account settings may replace either one. The settings are read again for each
 * record, so a record shows the settings as they were when it was made.
 */
#include "services/game_services/GenLeaderboard.h"

#include "platform/services/AccountSettings.h"

#include <array>

namespace {

struct LocalIds {
    // Points at the key constant instead of copying it, so the text is kept in one place;
    // comparisons must go through the pointer.
    const std::string* key;
    const char* ios;
    const char* play;
};

const std::array<LocalIds, 4>& localIds() {
    // The diamond board has an iOS id of its own, one character longer, as on the accounts.
    static const std::array<LocalIds, 4> ids = {{
        {&GenLeaderboard::leaderboardUndergroundDiscover, "MLVLOCALBOARD00001", "MLVLOCALBOARD00001"},
        {&GenLeaderboard::leaderboardMoneyLover, "MLVLOCALBOARD00002", "MLVLOCALBOARD00002"},
        {&GenLeaderboard::leaderboardBestGameScore, "MLVLOCALBOARD00003", "MLVLOCALBOARD00003"},
        {&GenLeaderboard::leaderboardDiamondFinder, "MLVLOCALBOARDIOS004", "MLVLOCALBOARD00004"},
    }};
    return ids;
}

} // namespace

KVOGameCenterItem GenLeaderboard::itemFor(const std::string& key) {
    // Later steps overwrite earlier ones: the key itself, then the local ids, then the settings. A
    // key found in neither place keeps its own text as both ids.
    std::string ios = key, play = key;
    for (const LocalIds& local : localIds())
        if (*local.key == key) ios = local.ios, play = local.play;
    const auto& configured = platform::AccountSettings::current().leaderboardIds;
    if (const auto found = configured.find(key); found != configured.end()) {
        // Each platform is replaced on its own. If the settings give the diamond board just a Play
        // id, its iOS id stays MLVLOCALBOARDIOS004.
        if (!found->second.ios.empty()) ios = found->second.ios;
        if (!found->second.play.empty()) play = found->second.play;
    }
    return KVOGameCenterItem(key, false, ios, play);
}

std::vector<KVOGameCenterItem> GenLeaderboard::leaderboardList() {
    std::vector<KVOGameCenterItem> items;
    for (const LocalIds& local : localIds()) items.push_back(itemFor(*local.key));
    return items;
}

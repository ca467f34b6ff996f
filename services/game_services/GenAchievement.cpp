/*
 * Turns achievement keys into game-service ids and lists them as records. One fixed table pairs
 * each key with its encyclopedia index, and the other functions walk that table. An id is looked
 * up in the account settings first; failing that, it is built from the row's position in the
 * table. Nothing is cached apart from the table, so a change in the settings shows in the next
 * call.
 */
#include "services/game_services/GenAchievement.h"

#include "platform/services/AccountSettings.h"

// The table is built on the first call and shared from then on, so callers may keep the reference.
// The array size is fixed at 64: an extra row does not compile, but a missing row would leave a
// null key at the end, which idFor and achievementList cannot handle.
const std::array<GenAchievement::Entry, 64>& GenAchievement::entries() {
    static const std::array<Entry, 64> table = {{
        {"achievementStoneMineral", 0},
        {"achievementMineralCoal", 1},
        {"achievementMineralIron", 2},
        {"achievementMineralJasper", 3},
        {"achievementMineralAmethyst", 4},
        {"achievementMineralSulfur", 5},
        {"achievementMineralGold", 6},
        {"achievementMineralQuartz", 7},
        {"achievementMineralAdamant", 8},
        {"achievementMineralTopaz", 9},
        {"achievementMineralRuby", 10},
        {"achievementMineralMalachite", 11},
        {"achievementMineralDiamond", 12},
        {"achievementUFO", 13},
        {"achievementMineralGrossular", 14},
        {"achievementMineralKyanite", 15},
        {"achievementMineralMellite", 16},
        {"achievementMineralPhillipsite", 17},
        {"achievementMineralUranophane", 18},
        {"achievementMineralVariscite", 19},
        {"achievementMineralWulfenite", 20},
        {"achievementMineralSiegenite", 21},
        {"achievementMineralNiedermayrite", 22},
        {"achievementMineralMonazite", 23},
        {"achievementMineralMagmanite", 24},
        {"achievementMineralVropamite", 25},
        {"achievementMineralEndomite", 26},
        {"achievementMineralIrisomite", 27},
        {"achievementMineralAwesomite", 28},
        {"achievementGoldMoneybag", 31},
        {"achievementGoldBarrel", 32},
        {"achievementGoldChest", 33},
        {"achievementRadioactiveChest", 34},
        {"achievementBone", 35},
        {"achievementSkeleton", 36},
        {"achievementMineralTanzanite", 50},
        {"achievementMineralAmazonite", 51},
        {"achievementMineralSardonyx", 52},
        {"achievementMineralTalc", 53},
        {"achievementMineralAgate", 54},
        {"achievementMineralZoisyte", 55},
        {"achievementMineralSodalite", 56},
        {"achievementMineralCelesite", 57},
        {"achievementMineralStibnite", 58},
        {"achievementMineralApatite", 59},
        {"achievementMineralTigerEye", 60},
        {"achievementMineralBiotite", 61},
        {"achievementMineralTurquoise", 62},
        {"achievementMineralHowlite", 63},
        {"achievementMineralCalcite", 64},
        {"achievementMineralBarite", 65},
        {"achievementMineralHematite", 66},
        {"achievementMineralSelenite", 67},
        {"achievementMineralRhodochrosite", 68},
        {"achievementMineralAzurite", 69},
        {"achievementTreasureStoneVase", 81},
        {"achievementTreasureOldPlank", 82},
        {"achievementTreasureBuriedBone", 83},
        {"achievementTreasureUnknownPlant", 84},
        {"achievementTreasureInterestingSkull", 85},
        {"achievementTreasureGoldCoinsWithASword", 86},
        {"achievementTreasureGoldenBars", 87},
        {"achievementTreasureFuelBarrel", 88},
        {"achievementTreasureMarbleSkull", 89},
    }};
    return table;
}

// Tries three sources in turn: the settings, the local table, then the key itself. The returned
// text alone does not tell the caller which one answered.
std::string GenAchievement::idFor(const std::string& key) {
    const auto& ids = platform::AccountSettings::current().achievementIds;
    // A configured value wins and is returned as it stands, without a check of its form.
    if (const auto found = ids.find(key); found != ids.end()) return found->second;
    // A local id of the accounts' form: 18 letters and digits with one shared prefix.
    const auto& table = entries();
    // The number comes from the row's place, not from its index field. achievementGoldMoneybag has
    // index 31 but is the 30th row, so its local id ends in 30. Inserting or reordering rows
    // therefore changes the local ids of the rows that move; new rows belong at the end if the
    // existing ids are to stay.
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (key != table[i].key) continue;
        const std::string number = std::to_string(i + 1);
        // Zeros pad the number to ten characters after the eight-letter prefix: row 1 gives
        // MLVLOCAL0000000001 and row 64 gives MLVLOCAL0000000064. The subtraction is unsigned, so
        // the number must not grow past ten digits.
        return "MLVLOCAL" + std::string(10 - number.size(), '0') + number;
    }
    // An unknown key comes back unchanged.
    return key;
}

std::vector<KVOGameCenterItem> GenAchievement::achievementList() {
    std::vector<KVOGameCenterItem> items;
    for (const Entry& entry : entries()) {
        const std::string id = idFor(entry.key);
        // The flag true marks the record as an achievement. Records follow the table's order.
        items.emplace_back(entry.key, true, id, id);
    }
    return items;
}

/*
 * Declares the achievement keys as named constants, together with the table type that ties a key
 * to its encyclopedia index. Code that means one particular achievement can use a constant, while
 * code that handles all of them goes through the table. Both lead to idFor, which turns a key into
 * the id a game service expects. The constants and the table are separate lists in the same order,
 * so adding, renaming or removing an achievement means changing both.
 */
#pragma once

#include "services/game_services/KVOGameCenterItem.h"

#include <array>
#include <string>
#include <vector>

/// The game's 64 achievements, one key each; their game-service ids come from the account settings.
struct GenAchievement {
    // Name and text are the same in each constant, the form KVOGameCenterItem::toCodeVar writes.
    // The text must match the table's key letter for letter, because idFor compares text and hands
    // back a key it does not find. Being inline, each constant is one object however many files
    // include the header. The table uses literals of its own, so it does not depend on these
    // strings having been constructed first.
    static inline const std::string achievementStoneMineral = "achievementStoneMineral";
    static inline const std::string achievementMineralCoal = "achievementMineralCoal";
    static inline const std::string achievementMineralIron = "achievementMineralIron";
    static inline const std::string achievementMineralJasper = "achievementMineralJasper";
    static inline const std::string achievementMineralAmethyst = "achievementMineralAmethyst";
    static inline const std::string achievementMineralSulfur = "achievementMineralSulfur";
    static inline const std::string achievementMineralGold = "achievementMineralGold";
    static inline const std::string achievementMineralQuartz = "achievementMineralQuartz";
    static inline const std::string achievementMineralAdamant = "achievementMineralAdamant";
    static inline const std::string achievementMineralTopaz = "achievementMineralTopaz";
    static inline const std::string achievementMineralRuby = "achievementMineralRuby";
    static inline const std::string achievementMineralMalachite = "achievementMineralMalachite";
    static inline const std::string achievementMineralDiamond = "achievementMineralDiamond";
    // Index 13, in the middle of the minerals. Up to index 28 the rows run without a gap, so the
    // position is the index plus one: this is row 14, with the local id MLVLOCAL0000000014.
    static inline const std::string achievementUFO = "achievementUFO";
    static inline const std::string achievementMineralGrossular = "achievementMineralGrossular";
    static inline const std::string achievementMineralKyanite = "achievementMineralKyanite";
    static inline const std::string achievementMineralMellite = "achievementMineralMellite";
    static inline const std::string achievementMineralPhillipsite = "achievementMineralPhillipsite";
    static inline const std::string achievementMineralUranophane = "achievementMineralUranophane";
    static inline const std::string achievementMineralVariscite = "achievementMineralVariscite";
    static inline const std::string achievementMineralWulfenite = "achievementMineralWulfenite";
    static inline const std::string achievementMineralSiegenite = "achievementMineralSiegenite";
    static inline const std::string achievementMineralNiedermayrite = "achievementMineralNiedermayrite";
    static inline const std::string achievementMineralMonazite = "achievementMineralMonazite";
    static inline const std::string achievementMineralMagmanite = "achievementMineralMagmanite";
    static inline const std::string achievementMineralVropamite = "achievementMineralVropamite";
    static inline const std::string achievementMineralEndomite = "achievementMineralEndomite";
    static inline const std::string achievementMineralIrisomite = "achievementMineralIrisomite";
    static inline const std::string achievementMineralAwesomite = "achievementMineralAwesomite";
    // The index jumps here from 28 to 31, while the row number goes on from 29 to 30. From this
    // key on, the index no longer gives the number in the local id.
    static inline const std::string achievementGoldMoneybag = "achievementGoldMoneybag";
    static inline const std::string achievementGoldBarrel = "achievementGoldBarrel";
    static inline const std::string achievementGoldChest = "achievementGoldChest";
    static inline const std::string achievementRadioactiveChest = "achievementRadioactiveChest";
    static inline const std::string achievementBone = "achievementBone";
    static inline const std::string achievementSkeleton = "achievementSkeleton";
    // Second jump: the index goes from 36 to 50, at row 36.
    static inline const std::string achievementMineralTanzanite = "achievementMineralTanzanite";
    static inline const std::string achievementMineralAmazonite = "achievementMineralAmazonite";
    static inline const std::string achievementMineralSardonyx = "achievementMineralSardonyx";
    static inline const std::string achievementMineralTalc = "achievementMineralTalc";
    static inline const std::string achievementMineralAgate = "achievementMineralAgate";
    static inline const std::string achievementMineralZoisyte = "achievementMineralZoisyte";
    static inline const std::string achievementMineralSodalite = "achievementMineralSodalite";
    static inline const std::string achievementMineralCelesite = "achievementMineralCelesite";
    static inline const std::string achievementMineralStibnite = "achievementMineralStibnite";
    static inline const std::string achievementMineralApatite = "achievementMineralApatite";
    static inline const std::string achievementMineralTigerEye = "achievementMineralTigerEye";
    static inline const std::string achievementMineralBiotite = "achievementMineralBiotite";
    static inline const std::string achievementMineralTurquoise = "achievementMineralTurquoise";
    static inline const std::string achievementMineralHowlite = "achievementMineralHowlite";
    static inline const std::string achievementMineralCalcite = "achievementMineralCalcite";
    static inline const std::string achievementMineralBarite = "achievementMineralBarite";
    static inline const std::string achievementMineralHematite = "achievementMineralHematite";
    static inline const std::string achievementMineralSelenite = "achievementMineralSelenite";
    static inline const std::string achievementMineralRhodochrosite = "achievementMineralRhodochrosite";
    static inline const std::string achievementMineralAzurite = "achievementMineralAzurite";
    // Third jump: the index goes from 69 to 81, at row 56. The last key,
    // achievementTreasureMarbleSkull, has index 89 and is row 64.
    static inline const std::string achievementTreasureStoneVase = "achievementTreasureStoneVase";
    static inline const std::string achievementTreasureOldPlank = "achievementTreasureOldPlank";
    static inline const std::string achievementTreasureBuriedBone = "achievementTreasureBuriedBone";
    static inline const std::string achievementTreasureUnknownPlant = "achievementTreasureUnknownPlant";
    static inline const std::string achievementTreasureInterestingSkull = "achievementTreasureInterestingSkull";
    static inline const std::string achievementTreasureGoldCoinsWithASword = "achievementTreasureGoldCoinsWithASword";
    static inline const std::string achievementTreasureGoldenBars = "achievementTreasureGoldenBars";
    static inline const std::string achievementTreasureFuelBarrel = "achievementTreasureFuelBarrel";
    static inline const std::string achievementTreasureMarbleSkull = "achievementTreasureMarbleSkull";

    /// Every key, with the encyclopedia index of the mineral or treasure it stands for.
    struct Entry {
        // Points at a string literal, so nothing has to free it. Compare it by its text, as idFor
        // does through std::string, and not by address. It must not be null.
        const char* key;
        // Has to be unique across the rows. With a duplicate, KVOGame::ACHIEVEMENTS_LIST would
        // keep the id of the later row and KVOGame::achievementFor would return that of the
        // earlier one. Indexes 29 to 30, 37 to 49 and 70 to 80 belong to no row, so code must not
        // count through the range and expect an achievement at each step.
        int index;
    };
    // The count is part of the return type, so a new achievement needs the number changed here and
    // in the definition as well as a new row.
    static const std::array<Entry, 64>& entries();
    /// 64 new records: the game-service id as both platform ids.
    static std::vector<KVOGameCenterItem> achievementList();
    /// The id of a key: the account settings' one, else a local id of the same form.
    static std::string idFor(const std::string& key);
};

#pragma once

#include "game/state/FieldComponentClass.h"
#include "game/state/KVOConset.h"
#include "game/state/MissionDictionary.h"
#include "game/state/MissionType.h"
#include "game/state/Nullable.h"
#include "game/world/cells/MineralType.h"
#include "platform/core/Math.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class GameSaveData;

/// What counting one dug cell in the encyclopedia asks of the caller.
struct WikiCount {
    /// False on the first find of that kind in that world: the caller shows the new-mineral popup.
    bool wasFoundBefore = true;
    bool saveConfig = false;
    /// The second find unlocks the achievement listed under this encyclopedia index, when one is listed.
    std::optional<int> achievementIndex;
};

/// The player's record outside any save slot, and the game's balance tables.
class Config {
public:
    // Balance tables, indexed as their names say; the curves by part level 0..9.
    static constexpr std::array<std::pair<MineralType, FieldComponentClass>, 12> FieldClassComponents{{
        {MineralType::MineralExplosion, FieldComponentClass::ExplosionComponent},
        {MineralType::MineralExplosion2, FieldComponentClass::SmallExplosionComponent},
        {MineralType::mineral_stone, FieldComponentClass::StoneComponent},
        {MineralType::mineral_stone_2, FieldComponentClass::StoneComponent},
        {MineralType::mineral_lawa_0, FieldComponentClass::LawaComponent},
        {MineralType::mineral_lawa_1, FieldComponentClass::LawaComponent},
        {MineralType::mineral_gas_0, FieldComponentClass::GasComponent},
        {MineralType::mineral_gas_1, FieldComponentClass::GasComponent},
        {MineralType::mineralWoodHolder, FieldComponentClass::WoodenHolderComponent},
        {MineralType::mineralImmortal, FieldComponentClass::ImmortalBaseComponent},
        {MineralType::mineral_water, FieldComponentClass::WaterComponent},
        {MineralType::mineral_thunder, FieldComponentClass::ThunderComponent},
    }};
    /// Mission targets by row and level 0..3: minerals, depth, gold, (unused), treasures, (unused).
    static constexpr std::array<std::array<std::int32_t, 4>, 6> MISSION_TABLE{{
        {1, 5, 100, 500},
        {10, 100, 1000, 5000},
        {10000, 100000, 5000000, 50000000},
        {1000, 10000, 100000, 1000000},
        {1, 5, 50, 100},
        {1, 5, 20, 50},
    }};
    static constexpr std::array<platform::Color, 4> ACTION_TEXT_COLORS{{
        {1, 1, 1, 1},
        {1, 0, 0, 1},
        {1, 235.f / 255.f, 4.f / 255.f, 1},
        {0, 1, 0, 1},
    }};
    static constexpr std::array<std::int32_t, 6> TRESURE_VALUE{2000, 5000, 8000, 15000, 35000, 55000};
    static constexpr std::array<std::int32_t, 9> ICE_TRESURE_VALUE{2000,  5000,  8000,  12000, 25000,
                                                                   35000, 45000, 55000, 55000};
    static constexpr std::int32_t NEW_LIFE_COST = 25;
    static constexpr std::int32_t DIAMOND_FOR_ADS = 10;
    static constexpr std::int32_t DIAMOND_FOR_ADS_IN_BALLOON = 15;
    static constexpr std::int32_t MAX_WORLD_X = 100;
    static constexpr std::int32_t MAX_WORLD_Y = 10000;
    static constexpr float FUEL_COST = 2.3f;
    static constexpr float LIFE_COST = 3.8f;
    static constexpr std::array<std::int32_t, 8> BASE_COST_VALUE{5, 10, 10, 20, 30, 30, 50, 50};
    static constexpr std::array<std::int32_t, 8> BASE_MONEY_COST_VALUE{0,      0,      30000,   100000,
                                                                       300000, 500000, 2000000, 10000000};
    /// Price of the next level of any part by the level already bought; level 9 has no price.
    static constexpr std::array<float, 9> PART_ONE_COST{2300,   5400,   13800,   51000,  109000,
                                                        353000, 805000, 2090000, 8500000};
    /// Price of one item by `ActionButtonType` 0..5; also the number of item counts in a slot.
    static constexpr std::array<float, 6> ACTION_COST{2500, 3500, 8000, 13000, 21000, 7000};
    static constexpr std::array<float, 29> MINERAL_COST{
        80,   150,   250,   300,   400,   500,   1000,  2000,  2500,  3000,  4500,  5000,  6500,   7200,  7800,
        8500, 11000, 15500, 17000, 22000, 25000, 28000, 47000, 58000, 63000, 70000, 80000, 100000, 200000};
    static constexpr std::array<float, 20> MINERAL_ICE_WORLD_COST{50,    250,   400,   500,   2000,  2500,  4500,
                                                                  5000,  7200,  7800,  8500,  15500, 17000, 22000,
                                                                  25000, 28000, 32000, 47000, 63000, 70000};
    static constexpr std::array<float, 10> MAX_BETTER_PRICES_FOR_SELL{0, 5, 10, 15, 20, 25, 30, 35, 40, 50};
    static constexpr std::array<float, 10> MAX_LOWER_PRICE_FOR_ITEMS{0, 5, 10, 15, 20, 25, 30, 35, 40, 50};
    static constexpr std::array<float, 10> MAX_LOWER_WAITING_ITEM_TIME{4, 3.8f, 3.5f, 3.3f, 3, 2.5f, 2, 1.5f, 1, 0.3f};
    static constexpr std::array<float, 10> MAX_GAS_RESISTANCE{0, 15, 20, 30, 35, 45, 60, 65, 70, 75};
    static constexpr std::array<float, 10> MAX_LAWA_RESISTANCE{0, 15, 20, 30, 35, 45, 60, 65, 70, 75};
    static constexpr std::array<float, 10> MAX_EXPLOSION_POWER{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    static constexpr std::array<float, 10> MAX_FUEL{10, 15, 20, 25, 40, 50, 60, 70, 85, 100};
    static constexpr std::array<float, 10> MAX_ARMOR{0, 15, 20, 25, 30, 35, 40, 42, 44, 50};
    static constexpr std::array<float, 10> MAX_LIFE{100, 120, 140, 160, 180, 200, 210, 230, 250, 300};
    static constexpr std::array<std::int32_t, 10> MAX_LOAD_ITEMS{10, 20, 40, 100, 120, 140, 200, 250, 350, 500};
    static constexpr std::array<float, 10> MAX_SPEED_X{7, 7.2f, 7.5f, 7.8f, 8, 8.1f, 8.2f, 8.3f, 8.4f, 8.5f};
    static constexpr std::array<float, 10> MAX_SPEED_Y{8, 9, 10, 11, 12, 12.5f, 13, 13.5f, 14, 15};
    static constexpr std::array<float, 10> MAX_DIGG_SPEED{1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 1.95f, 2, 2.05f, 2.1f, 2.5f};
    /// Length of the encyclopedia: 50 entries for each of three worlds.
    static constexpr std::int32_t wikiMineralsSize = 150;
    /// Mission ids 0..38 count towards "all missions passed".
    static constexpr std::int32_t missionSize = 39;

    static std::optional<FieldComponentClass> fieldComponentFor(MineralType type);
    /// The localization key of a mineral or treasure name. World 1 has no names of its own and shares
    /// the "world_0_" rows.
    static std::string getMineralNameKey(int minID, int worldID);
    static int getTreasureValueForMainMenu(int id, int worldID);
    static float getMineralValueForMainMenu(int id, int worldID);

    // Record fields, in the order the save records list them.
    KVOConset trackingStatus = KVOConset::Unknown;
    KVOConset consetStatus = KVOConset::Unknown;
    /// Never persisted.
    bool isTouchDevice = true;
    NullableArray<std::int64_t> saveDate = std::vector<std::int64_t>(5);
    NullableString userID = std::string();
    bool isSound = true;
    bool isMusic = true;
    NullableString language = std::string("English");
    std::int64_t highscore = 0;
    std::int64_t timeplaying = 0;
    std::int64_t maxMoney = 0;
    std::int64_t undergroundDistance = 0;
    /// Completed purchases, held at 10; more than 2 turn interstitial ads off.
    std::int32_t purchases = 0;
    /// The ads-removed purchase.
    bool isFullVersionBought = false;
    /// Not in the legacy record.
    std::int32_t startMulvyLevel = 0;
    /// Encyclopedia counts: dug cells of each kind, 50 entries a world. Absent until first use.
    NullableArray<std::int32_t> wikiMinerals;
    std::int64_t rewardLastTime = 0;
    std::int64_t rateAppLastTime = 0;
    bool wasRateClickedOk = false;
    /// Current diamonds; changed only through the facade.
    std::int32_t activeCoins = 5;
    /// Diamonds ever earned.
    std::int32_t totalCoins = 0;
    /// Never persisted: mission progress lives in the slot.
    MissionDictionary missionDictionary;
    /// Not in the legacy record.
    std::int16_t versionTranslations = 0;
    std::int16_t versionConfig = 0;
    /// Not in the legacy record.
    std::int16_t versionIAP = 0;
    bool isFirstOpen = true;
    NullableArray<bool> tutorialDialogs = std::vector<bool>(50, false);
    std::int16_t showTutorial = 1;
    NullableString prevGameVersion = std::string("1.0.0");
    /// The store transactions whose diamonds this record holds, the latest last: owed diamonds are paid into the
    /// record once and settled once it is written with them.
    std::vector<std::string> storeTransactions;
    /// Excluded from every record: the stamp of the legacy file last read or written.
    std::int64_t oldFileStamp = 0;

    /// A new configuration: the field defaults, with touch input only on touch platforms (the readers of
    /// stored records set it again).
    Config();

    bool isTrackingEnabled() const { return trackingStatus == KVOConset::Allowed; }
    bool isConsetAllowed() const { return consetStatus == KVOConset::Allowed; }

    /// The encyclopedia index of a kind: the code, + 50 in world 1, + 100 in world 2.
    static int updateWikiIDDependsOnWorld(MineralType type, int worldID);
    bool checkIfMineralWasFound(MineralType type, int activeWorldID) const;
    bool checkIfMineralWasFoundForMainMenu(int type, int worldID) const;
    /// Grows or creates the encyclopedia to its full length, keeping the counts it has.
    void checkWikiMineralsArray();
    /// Counts one more dug cell of a kind in the active world.
    WikiCount checkWikiMineralForAndSet(MineralType type, int activeWorldID);
    /// Every index with a find, in index order, whose achievement is sent again after a sign-in.
    std::vector<int> foundWikiIndices() const;

    // Mission levels of a slot, kept in the slot's mission map.
    static int getNextMissionForType(GameSaveData& slot, MissionType mission);
    /// The caller saves the configuration afterwards.
    static void setPassedMissionForType(GameSaveData& slot, MissionType mission, int passedLevel);
    static bool checkIfMissionIsPassed(const GameSaveData& slot, MissionType mission, int missionLevel);
    static bool checkIfAllMissionsArePassed(GameSaveData& slot);
};

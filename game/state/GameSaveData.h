#pragma once

#include "game/state/ActionButtonType.h"
#include "game/state/MissionDictionary.h"
#include "game/state/Nullable.h"
#include "game/world/cells/WorldCells.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Random;
}
class WorldPartsState;

/// Everything one save slot holds.
class GameSaveData {
public:
    /// (first row, end row) of each of the seven bases.
    static constexpr std::array<std::int32_t, 14> basePosRange{90,   110,  500,  600,  1200, 1850, 2600,
                                                               3100, 4000, 4100, 4900, 5400, 6000, 6500};
    static constexpr std::uint8_t EMPTY_QUICK_SLOT = 255;
    static constexpr std::size_t QUICK_SLOTS = 3;
    static constexpr std::size_t STATS_SIZE = 50;
    static constexpr int STATS_ID_OFFSET = 39;
    static constexpr std::uint8_t BOSS_BEATEN = 2;

    // Serialized fields, in the order the legacy slot record lists them.
    bool isTutorial = false;
    /// Indexed [x][y]: 100 columns of 10,000 rows, row 0 at the surface.
    std::optional<WorldCells> activeFieldArray;
    float activePositionX = 74;
    float activePositionY = 1.21f;
    /// Item counts by `ActionButtonType` 0..5.
    NullableArray<std::int16_t> activeAction = std::vector<std::int16_t>(6);
    /// The backpack: minerals carried by kind 0..28.
    NullableArray<std::int16_t> activeMinerals = std::vector<std::int16_t>(29);
    /// Bought level 0..9 of the parts 0..9.
    NullableArray<std::uint8_t> activePartsLevels;
    /// Current life [0] and fuel [1].
    NullableArray<float> activeProgressBars = std::vector<float>(2);
    NullableArray<float> maxProgressBars = std::vector<float>(2);
    std::int64_t activeHeight = 0;
    std::int64_t totalHeight = 0;
    std::int64_t activeMoney = 0;
    std::int64_t totalMoney = 0;
    std::int64_t activeScore = 0;
    // Values derived from the part levels: always an entry of the part's curve.
    float activeExplosionPower = 0;
    float activeSellMoneyBonus = 0;
    float activeItemCostBonus = 0;
    float activeWaitingTime = 0;
    float activeLawaResistancePercent = 0;
    float activeGasRersistancePercent = 0;
    float activeShieldPercent = 0;
    std::int16_t activeMaxMineralsNumber = 0;
    float activeMaxVelX = 0;
    float activeMaxVelY = 0;
    float activeDiggSpeed = 0;
    /// One-time dialog marks by `DialogActionsTypes` id.
    NullableArray<std::uint8_t> activeDialogs = std::vector<std::uint8_t>(100);
    NullableArray<bool> activeBaseBuilded = std::vector<bool>(7, false);
    /// Base k's cell {x, y}.
    NullableArray<std::array<std::int32_t, 2>> basePosition = std::vector<std::array<std::int32_t, 2>>();
    /// The three quick slots: an `ActionButtonType` value, 255 when empty.
    NullableArray<std::uint8_t> activeButtonActions = std::vector<std::uint8_t>(QUICK_SLOTS, EMPTY_QUICK_SLOT);
    /// Found counts by cell code 0..49.
    NullableArray<std::int16_t> activeTotalMinerals = std::vector<std::int16_t>(50);
    std::optional<MissionDictionary> missionDictionary = MissionDictionary();
    /// Statistics by `StatisticsType` id - 39.
    NullableArray<std::int64_t> activeTotalStats = std::vector<std::int64_t>(STATS_SIZE);
    /// 0 while the boss lives, 2 once it is beaten.
    std::uint8_t isBossDead = 0;
    /// 0 grass, 1 ice, 2 cloud.
    std::uint8_t worldTypeID = 0;

    /// The save store's changed-part bookkeeping, attached by it; never serialized.
    std::shared_ptr<WorldPartsState> worldParts;

    /// Turns the record into a new game of a world. With the framework's cheat switch on it starts with no money
    /// and plenty of items.
    void restartGame(int forWorldID);
    void restartGame(int forWorldID, platform::Random& random);
    void restartGame(int forWorldID, platform::Random& random, bool cheatBuild);
    void randomBases();
    void randomBases(platform::Random& random);
    /// Recomputes the part-derived values from the bought levels after loading.
    void recheckStatistics();

    // Quick slots.
    int getActionIdForPos(int position);
    bool checkIfIsActive(ActionButtonType buttonType);
    bool setActionAsActive(ActionButtonType buttonType);
    bool setActionAsInActive(ActionButtonType buttonType);

    // Statistics; every writer in the game passes withMinus = true.
    void checkTotalStats();
    void increment(int id, bool withMinus);
    void incrementBy(int id, int howMany, bool withMinus);
    std::int64_t getStatsFor(int id);

    // World cells.
    /// Puts a new world in place of the old one; the next save writes all of it.
    void replaceWorld(WorldCells world);
    void markFieldChanged(int y);
    /// Cells left being dug when the slot was last written become air.
    void finishInterruptedDigs();
    /// Makes a stored cell plain ground unless it is air or ground already.
    void updateField(int xx, int yy);
    /// The entrance of the boss cave is always ground or air.
    void checkFieldsForBoss();

    /// Why the slot cannot be played as it stands, or nothing when it can: the world has the wrong size,
    /// an array the game indexes is missing or short, the world or a part level is out of range, or the
    /// position is not finite. The save store counts such a slot as damaged.
    std::optional<std::string> findPlayProblem() const;
    bool isSafeToPlay() const { return !findPlayProblem(); }

private:
    std::vector<std::uint8_t>& quickSlots();
    void setCell(std::size_t x, std::size_t y, std::uint8_t value);
};

#pragma once

#include "game/state/Nullable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

/// A list of boxed numbers from the first slot format: an entry that holds anything but an int32 is none.
using BoxedIntList = std::vector<std::optional<std::int32_t>>;

/// The first slot format: the slot's data in wider and looser types. Read and written only to move old slots on.
class GameData {
public:
    static constexpr std::array<std::int32_t, 14> basePosRange{90,   110,  500,  600,  1200, 1850, 2600,
                                                               3100, 4000, 4100, 4900, 5400, 6000, 6500};

    std::int32_t gameDataNumber = 0;
    bool isTutorial = false;
    /// Columns of cell codes; a column may be absent.
    std::optional<std::vector<std::optional<BoxedIntList>>> activeFieldArray =
        std::vector<std::optional<BoxedIntList>>();
    float activePositionX = 67;
    float activePositionY = 1.21f;
    NullableArray<std::int32_t> activeAction = std::vector<std::int32_t>(6);
    NullableArray<std::int32_t> activeMinerals = std::vector<std::int32_t>(29);
    std::optional<BoxedIntList> activePartsLevels = BoxedIntList();
    NullableArray<float> activeProgressBars = std::vector<float>(2);
    NullableArray<float> maxProgressBars = std::vector<float>(2);
    std::int32_t activeHeight = 0;
    std::int32_t totalHeight = 0;
    std::int32_t activeMoney = 0;
    std::int32_t totalMoney = 0;
    std::int32_t activeScore = 0;
    float activeExplosionPower = 0;
    float activeSellMoneyBonus = 0;
    float activeItemCostBonus = 0;
    float activeWaitingTime = 0;
    float activeLawaResistancePercent = 0;
    float activeGasRersistancePercent = 0;
    float activeShieldPercent = 0;
    std::int32_t activeMaxMineralsNumber = 0;
    float activeMaxVelX = 0;
    float activeMaxVelY = 0;
    float activeDiggSpeed = 0;
    NullableArray<std::int32_t> activeDialogs = std::vector<std::int32_t>(100);
    NullableArray<bool> activeBaseBuilded = std::vector<bool>(7, false);
    NullableArray<std::array<std::int32_t, 2>> basePosition = std::vector<std::array<std::int32_t, 2>>();
    NullableArray<std::int32_t> activeButtonActions = std::vector<std::int32_t>(3);
    NullableArray<std::int32_t> activeMissions;
    NullableArray<std::int32_t> activeTotalMinerals = std::vector<std::int32_t>(50);
    /// Mission id -> passed levels, in insertion order; absent when the stored map was null.
    std::optional<std::vector<std::pair<std::int32_t, std::int32_t>>> missionDictionary =
        std::vector<std::pair<std::int32_t, std::int32_t>>();
    NullableArray<std::int32_t> activeTotalStats = std::vector<std::int32_t>(50);
    std::int32_t isBossDead = 0;

    void checkSave() {}
};

#pragma once

#include "game/state/Nullable.h"
#include "game/state/UpgradePartItem.h"

#include <cstdint>
#include <span>

class GameSaveData;

/// The Mulver's own numbers: alive, refills, respawn price, backpack, part levels and upgrades.
class PlayerLogic {
public:
    static constexpr float MEDKIT_HEAL = 0.4f;
    static constexpr float FUEL_CAN_REFILL = 0.3f;

    /// Alive while both life and fuel are above zero; bars that are not there are not alive.
    static bool isAlive(std::span<const float> activeProgressBars);
    static float getRefilledBar(float active, float max, float fractionOfMax);
    static int getRespawnCost(int startCost, int deathsToday);
    static int countMinerals(std::span<const std::int16_t> minerals);
    static bool hasBackpackSpace(std::span<const std::int16_t> minerals, std::int16_t maxMinerals);
    static int getBoughtLevel(const NullableArray<std::uint8_t>& partsLevels, int part);
    /// Level 0..3 from the sum of bought levels; it picks the model and multiplies refill prices.
    static int getMulverLevel(const NullableArray<std::uint8_t>& partsLevels);
    /// Writes the part's curve entry at `level` into the slot. Current life and fuel stay; a level
    /// outside 0..9 changes nothing.
    static void applyUpgrade(GameSaveData& save, UpgradePartItem part, int level);
};

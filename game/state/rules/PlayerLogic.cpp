/*
 * Holds the arithmetic on the player's bars, backpack and bought part levels, and writes an
 * upgrade's value into the slot. The calculations keep no state and read just what they are
 * handed. The slot is changed through applyUpgrade, which looks up the part's entry in the Config
 * tables and stores it in the field that part governs.
 */
#include "game/state/rules/PlayerLogic.h"

#include "game/state/Config.h"
#include "game/state/GameSaveData.h"
#include "game/state/ProgressType.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

/// The Mulver level rises at these sums of bought part levels.
constexpr std::array<int, 3> MULVER_LEVEL_FROM_SUM{10, 30, 60};
// The Config upgrade tables are indexed with levels below this, so each needs at least this many
// entries.
constexpr int PART_LEVELS = 10;

// Sets the bar's limit and leaves its current filling alone. A missing or too short limit array
// stays as it is.
void setCapacity(GameSaveData& save, ProgressType bar, float value) {
    if (save.maxProgressBars && save.maxProgressBars->size() > barIndex(bar))
        (*save.maxProgressBars)[barIndex(bar)] = value;
}

} // namespace

// The length is tested against Fuel alone, which covers both reads as long as Life's index is not
// above Fuel's.
bool PlayerLogic::isAlive(std::span<const float> activeProgressBars) {
    return activeProgressBars.size() > barIndex(ProgressType::Fuel) &&
           activeProgressBars[barIndex(ProgressType::Life)] > 0 && activeProgressBars[barIndex(ProgressType::Fuel)] > 0;
}

// The share is taken of the maximum and not of what is left: at max 100 and fraction 0.4, 50
// becomes 90 while 80 stops at 100.
float PlayerLogic::getRefilledBar(float active, float max, float fractionOfMax) {
    return std::min(max, active + max * fractionOfMax);
}

// With a start cost of 100, a count of 0 or 1 costs 100, 2 costs 200 and 3 costs 300.
int PlayerLogic::getRespawnCost(int startCost, int deathsToday) {
    return deathsToday <= 1 ? startCost : startCost * deathsToday;
}

int PlayerLogic::countMinerals(std::span<const std::int16_t> minerals) {
    return std::accumulate(minerals.begin(), minerals.end(), 0);
}

bool PlayerLogic::hasBackpackSpace(std::span<const std::int16_t> minerals, std::int16_t maxMinerals) {
    return countMinerals(minerals) < maxMinerals;
}

int PlayerLogic::getBoughtLevel(const NullableArray<std::uint8_t>& partsLevels, int part) {
    if (!partsLevels || part < 0 || static_cast<std::size_t>(part) >= partsLevels->size()) return 0;
    return (*partsLevels)[static_cast<std::size_t>(part)];
}

// Counts the thresholds the sum has reached: 35 passes 10 and 30, which gives level 2. No array
// counts as sum 0 and gives level 0.
int PlayerLogic::getMulverLevel(const NullableArray<std::uint8_t>& partsLevels) {
    const int sum = partsLevels ? std::accumulate(partsLevels->begin(), partsLevels->end(), 0) : 0;
    return static_cast<int>(std::ranges::count_if(MULVER_LEVEL_FROM_SUM, [sum](int from) { return sum >= from; }));
}

void PlayerLogic::applyUpgrade(GameSaveData& save, UpgradePartItem part, int level) {
    if (level < 0 || level >= PART_LEVELS) return;
    const auto l = static_cast<std::size_t>(level);
    switch (part) {
    case UpgradePartItem::PART_ARMOR: save.activeShieldPercent = Config::MAX_ARMOR[l]; break;
    case UpgradePartItem::PART_FUEL: setCapacity(save, ProgressType::Fuel, Config::MAX_FUEL[l]); break;
    case UpgradePartItem::PART_ENGINE:
        save.activeMaxVelX = Config::MAX_SPEED_X[l];
        save.activeMaxVelY = Config::MAX_SPEED_Y[l];
        break;
    case UpgradePartItem::PART_DRILL: save.activeDiggSpeed = Config::MAX_DIGG_SPEED[l]; break;
    case UpgradePartItem::PART_CAPACITY:
        save.activeMaxMineralsNumber = static_cast<std::int16_t>(Config::MAX_LOAD_ITEMS[l]);
        break;
    case UpgradePartItem::PART_MAX_LIFE: setCapacity(save, ProgressType::Life, Config::MAX_LIFE[l]); break;
    case UpgradePartItem::PART_EXPLOSION_POWER: save.activeExplosionPower = Config::MAX_EXPLOSION_POWER[l]; break;
    case UpgradePartItem::PART_LAWA_RESISTANCE:
        save.activeLawaResistancePercent = Config::MAX_LAWA_RESISTANCE[l];
        break;
    case UpgradePartItem::PART_GAS_RESISTANCE: save.activeGasRersistancePercent = Config::MAX_GAS_RESISTANCE[l]; break;
    case UpgradePartItem::PART_WAITING_TIME: save.activeWaitingTime = Config::MAX_LOWER_WAITING_ITEM_TIME[l]; break;
    case UpgradePartItem::PART_LOWER_PRICES: save.activeItemCostBonus = Config::MAX_LOWER_PRICE_FOR_ITEMS[l]; break;
    case UpgradePartItem::PART_HIGH_SELL_PRICES:
        save.activeSellMoneyBonus = Config::MAX_BETTER_PRICES_FOR_SELL[l];
        break;
    }
}

/*
 * Computes damage from the values passed in and keeps no state. A hazard takes a share of maximum
 * life, grows with the world unless it is thunder, and is then cut by a resistance percent. Fall
 * and boss damage use the same percent cut. Damage to the boss is separate integer arithmetic: a
 * base per action times a factor for explosion power.
 */
#include "game/state/rules/CombatLogic.h"

#include "platform/core/Numbers.h"

#include <array>

namespace {

constexpr float LAVA_SHARE = 0.8f;
constexpr float GAS_SHARE = 0.6f;
constexpr float WATER_SHARE = 0.2f;
constexpr float THUNDER_SHARE = 0.6f;
// Unlike the shares above, this one applies to a damage already computed, not to maximum life.
constexpr float LOST_SHARE = 0.6f;
constexpr int OTHER_ACTION_DAMAGE = 1;

/// Bombs hurt the boss more from power 6 and more again from power 9.
struct PowerFactor {
    int minPower;
    int factor;
};
// Highest threshold first, because the search takes the first match; with 0 in front, every power
// from 0 up would get factor 1.
constexpr std::array<PowerFactor, 3> BOSS_POWER_FACTORS{{{9, 4}, {6, 2}, {0, 1}}};

/// Hazards other than thunder hurt (1 + world) times as much.
float worldHazard(float maxLife, float share, int worldTypeID) {
    // With 100 life, lava in world 2 gives 80 + 80 * 2 = 240 before resistance, so the result can
    // exceed the whole life bar.
    const float damage = maxLife * share;
    return damage + damage * static_cast<float>(worldTypeID);
}

} // namespace

// 80 cut by 25 percent gives 60. Zero or a negative percent leaves the value as it is, and above
// 100 the result changes sign.
float CombatLogic::reduceByPercent(float value, float percent) {
    return percent > 0 ? value + (percent / -100.f) * value : value;
}

float CombatLogic::getLavaDamage(float maxLife, int worldTypeID, float lavaResistance) {
    return reduceByPercent(worldHazard(maxLife, LAVA_SHARE, worldTypeID), lavaResistance);
}

float CombatLogic::getGasDamage(float maxLife, int worldTypeID, float gasResistance) {
    return reduceByPercent(worldHazard(maxLife, GAS_SHARE, worldTypeID), gasResistance);
}

float CombatLogic::getWaterDamage(float maxLife, int worldTypeID, float lavaResistance) {
    return reduceByPercent(worldHazard(maxLife, WATER_SHARE, worldTypeID), lavaResistance);
}

float CombatLogic::getThunderDamage(float maxLife, float gasResistance) {
    return reduceByPercent(maxLife * THUNDER_SHARE, gasResistance);
}

// A raw damage of 33 gives 19.8 and so costs 19; a raw damage of 1 costs nothing.
float CombatLogic::getLifeLoss(float rawDamage) {
    return static_cast<float>(platform::truncToInt(rawDamage * LOST_SHARE));
}

// The shield is applied before truncation: 15 with a 50 percent shield is 7.5, which becomes 7.
float CombatLogic::getFallDamage(float damage, float shieldPercent) {
    return static_cast<float>(platform::truncToInt(reduceByPercent(damage, shieldPercent)));
}

/// A bar warns below a fifth of its capacity.
bool CombatLogic::isBelowWarningLevel(float max, float active) { return active * 5 < max; }

// Damage scales with distance: a 50 percent shield at distance 2 gives 15 * 2 = 30.
float CombatLogic::getBossArmDamage(float shieldPercent, float distance) {
    return reduceByPercent(BOSS_ARM_DAMAGE, shieldPercent) * distance;
}

float CombatLogic::getBossContactDamage(float shieldPercent) {
    return reduceByPercent(BOSS_CONTACT_DAMAGE, shieldPercent);
}

bool CombatLogic::isInBossKnockbackRange(float distance) { return distance < BOSS_KNOCKBACK_RANGE; }

float CombatLogic::getBossKnockbackForce(float distance) { return distance * BOSS_KNOCKBACK_FORCE; }

// Power is truncated before the lookup, so 7.9 counts as 7 and gets factor 2; a bomb then deals 30
// * 2 = 60.
int CombatLogic::getDamageToBoss(float explosionPower, int actionNumber) {
    const int power = platform::truncToInt(explosionPower);
    int factor = 1;
    for (const auto& step : BOSS_POWER_FACTORS)
        if (power >= step.minPower) {
            factor = step.factor;
            // Without this break the lower steps would overwrite the factor.
            break;
        }
    const int base = actionNumber == ACTION_DYNAMITE ? DYNAMITE_POWER
                     : actionNumber == ACTION_BOMB   ? BOMB_POWER
                                                     : OTHER_ACTION_DAMAGE;
    return base * factor;
}

bool CombatLogic::isBombIgnored(bool bossMode, bool userFrozen) { return bossMode && userFrozen; }

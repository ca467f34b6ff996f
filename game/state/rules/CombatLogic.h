#pragma once

#include <cstdint>

/// Damage to the Mulver and to the boss. The caller passes the slot's life capacity, world and resistances.
class CombatLogic {
public:
    static constexpr std::int32_t ACTION_DYNAMITE = 1;
    static constexpr std::int32_t ACTION_BOMB = 2;

    static float getLavaDamage(float maxLife, int worldTypeID, float lavaResistance);
    static float getGasDamage(float maxLife, int worldTypeID, float gasResistance);
    /// Water is resisted by the lava resistance.
    static float getWaterDamage(float maxLife, int worldTypeID, float lavaResistance);
    /// Thunder does not grow with the world and is resisted by the gas resistance.
    static float getThunderDamage(float maxLife, float gasResistance);
    /// A percent discount or resistance: v + (percent / -100) v, applied only for a positive percent.
    static float reduceByPercent(float value, float percent);
    /// The share of a damage that is really lost, truncated.
    static float getLifeLoss(float rawDamage);
    static float getFallDamage(float damage, float shieldPercent);
    static bool isBelowWarningLevel(float max, float active);

    static float getBossArmDamage(float shieldPercent, float distance);
    static float getBossContactDamage(float shieldPercent);
    static bool isInBossKnockbackRange(float distance);
    static float getBossKnockbackForce(float distance);
    static int getDamageToBoss(float explosionPower, int actionNumber);
    /// In the boss cave a bomb is ignored while the Mulver is still frozen from the last one.
    static bool isBombIgnored(bool bossMode, bool userFrozen);

private:
    static constexpr float BOSS_ARM_DAMAGE = 30;
    static constexpr float BOSS_CONTACT_DAMAGE = 50;
    static constexpr float BOSS_KNOCKBACK_RANGE = 5;
    static constexpr float BOSS_KNOCKBACK_FORCE = 7;
    static constexpr std::int32_t BOMB_POWER = 30;
    static constexpr std::int32_t DYNAMITE_POWER = 20;
};

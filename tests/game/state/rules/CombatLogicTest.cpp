/*
 * Pins down the damage formulas with tables of inputs and results: world hazards, falls, the
 * low-life warning and the boss fight. A hazard is checked in two stages, first the raw damage
 * after resistance, then the whole life points that getLifeLoss takes from it.
 */
#include "game/state/rules/CombatLogic.h"

#include <gtest/gtest.h>

namespace {

TEST(CombatLogic, HazardsGrowWithTheWorldExceptThunder) {
    enum Hazard { Lava, Gas, Water, Thunder };
    struct Case {
        Hazard hazard;
        float maxLife;
        int world;
        float resistance;
        float raw;
        float lost;
    };
    // Each row gives the hazard, maximum life, world, resistance percent, raw damage and life
    // lost. World 0 counts once, world 1 twice: water takes 20 of 100 in world 0, so 40 in world
    // 1, and 15 percent resistance leaves 34. Life loss is 60 percent of that, 20.4, cut to 20.
    const Case cases[] = {
        {Lava, 100, 0, 0, 80, 48},  {Lava, 100, 2, 75, 60, 36},     {Lava, 100, 1, 0, 160, 96},
        {Gas, 100, 0, 0, 60, 36},   {Gas, 200, 1, 50, 120, 72},     {Water, 100, 1, 15, 34, 20},
        {Water, 100, 0, 0, 20, 12}, {Thunder, 300, 2, 0, 180, 108}, {Thunder, 100, 0, 75, 15, 9},
    };
    for (const auto& c : cases) {
        float raw = 0;
        switch (c.hazard) {
        case Lava: raw = CombatLogic::getLavaDamage(c.maxLife, c.world, c.resistance); break;
        case Gas: raw = CombatLogic::getGasDamage(c.maxLife, c.world, c.resistance); break;
        case Water: raw = CombatLogic::getWaterDamage(c.maxLife, c.world, c.resistance); break;
        case Thunder: raw = CombatLogic::getThunderDamage(c.maxLife, c.resistance); break;
        }
        EXPECT_FLOAT_EQ(raw, c.raw) << c.hazard << " world " << c.world;
        EXPECT_EQ(CombatLogic::getLifeLoss(raw), c.lost) << c.hazard << " world " << c.world;
    }
}

TEST(CombatLogic, LossesTruncate) {
    EXPECT_EQ(CombatLogic::getLifeLoss(1.5f), 0);
    // Half of 33 is 16.5, which is cut to 16. A negative percentage, as in the last check, reduces
    // nothing.
    EXPECT_EQ(CombatLogic::getFallDamage(33, 50), 16);
    EXPECT_EQ(CombatLogic::getFallDamage(33, 0), 33);
    EXPECT_EQ(CombatLogic::reduceByPercent(40, -10), 40);
}

TEST(CombatLogic, WarningBelowAFifth) {
    EXPECT_TRUE(CombatLogic::isBelowWarningLevel(100, 19.9f));
    EXPECT_FALSE(CombatLogic::isBelowWarningLevel(100, 20));
}

TEST(CombatLogic, Boss) {
    EXPECT_EQ(CombatLogic::getBossArmDamage(0, 2), 60);
    EXPECT_EQ(CombatLogic::getBossArmDamage(50, 2), 30);
    EXPECT_EQ(CombatLogic::getBossContactDamage(20), 40);
    EXPECT_TRUE(CombatLogic::isInBossKnockbackRange(4.9f));
    EXPECT_FALSE(CombatLogic::isInBossKnockbackRange(5));
    EXPECT_EQ(CombatLogic::getBossKnockbackForce(3), 21);

    struct Case {
        float power;
        int action;
        int expected;
    };
    // Power sets a factor of 1, 2 from 6 and 4 from 9. Action 1 starts from 20, action 2 from 30
    // and the other listed actions from 1, so power 9 with action 2 gives 30 x 4 = 120.
    const Case cases[] = {
        {5.9f, 1, 20}, {6, 1, 40},  {8.9f, 1, 40}, {9, 1, 80}, {0, 2, 30},
        {6, 2, 60},    {9, 2, 120}, {9, 7, 4},     {5, 0, 1},  {7, 3, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CombatLogic::getDamageToBoss(c.power, c.action), c.expected) << c.power << " " << c.action;
}

} // namespace

/*
 * Checks the rules on a player's state: bars and survival, respawn cost, backpack space, part
 * levels and upgrades. Most functions take plain values or nullable arrays and must cope with
 * short or absent ones. applyUpgrade differs in that it writes into a save, so its test looks at
 * the fields afterwards.
 */
#include "game/state/rules/PlayerLogic.h"

#include "game/state/Config.h"
#include "game/state/GameSaveData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PlayerLogic, AliveWhileBothBarsLast) {
    EXPECT_TRUE(PlayerLogic::isAlive(std::vector<float>{1, 0.01f}));
    EXPECT_FALSE(PlayerLogic::isAlive(std::vector<float>{0, 5}));
    EXPECT_FALSE(PlayerLogic::isAlive(std::vector<float>{5, 0}));
    // A list with one bar counts as dead, since both must be present and above zero.
    EXPECT_FALSE(PlayerLogic::isAlive(std::vector<float>{5}));
}

TEST(PlayerLogic, RefillsAndRespawn) {
    // The medkit adds 40 of 100, so 95 stops at the maximum and 10 becomes 50. The fuel can adds 3
    // of 10.
    EXPECT_EQ(PlayerLogic::getRefilledBar(95, 100, PlayerLogic::MEDKIT_HEAL), 100);
    EXPECT_EQ(PlayerLogic::getRefilledBar(10, 100, PlayerLogic::MEDKIT_HEAL), 50);
    EXPECT_FLOAT_EQ(PlayerLogic::getRefilledBar(1, 10, PlayerLogic::FUEL_CAN_REFILL), 4);
    // The cost is multiplied by the second argument, but by no less than 1, so 0 and 1 cost the
    // same.
    EXPECT_EQ(PlayerLogic::getRespawnCost(20, 0), 20);
    EXPECT_EQ(PlayerLogic::getRespawnCost(20, 1), 20);
    EXPECT_EQ(PlayerLogic::getRespawnCost(20, 3), 60);
}

TEST(PlayerLogic, Backpack) {
    const std::vector<std::int16_t> minerals{3, 0, 4, 2};
    EXPECT_EQ(PlayerLogic::countMinerals(minerals), 9);
    EXPECT_TRUE(PlayerLogic::hasBackpackSpace(minerals, 10));
    // Space means room for at least one more: 3 + 0 + 4 + 2 = 9 does not fit into a capacity of 9.
    EXPECT_FALSE(PlayerLogic::hasBackpackSpace(minerals, 9));
}

TEST(PlayerLogic, PartLevels) {
    const NullableArray<std::uint8_t> levels = std::vector<std::uint8_t>{1, 2, 3};
    EXPECT_EQ(PlayerLogic::getBoughtLevel(levels, 2), 3);
    EXPECT_EQ(PlayerLogic::getBoughtLevel(levels, 3), 0);
    EXPECT_EQ(PlayerLogic::getBoughtLevel(levels, -1), 0);
    EXPECT_EQ(PlayerLogic::getBoughtLevel(std::nullopt, 0), 0);

    struct Case {
        std::vector<std::uint8_t> levels;
        int expected;
    };
    // The sum of the part levels decides, with steps at 10, 30 and 60. 9 + 9 + 9 + 2 = 29 gives 1
    // and one more gives 2; six nines and a 5 make 59 and give 2, with a 6 they give 3.
    const Case cases[] = {
        {{}, 0},
        {{9}, 0},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1},
        {{9, 9, 9, 2}, 1},
        {{9, 9, 9, 3}, 2},
        {{9, 9, 9, 9, 9, 9, 5}, 2},
        {{9, 9, 9, 9, 9, 9, 6}, 3},
        {{9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(PlayerLogic::getMulverLevel(c.levels), c.expected);
    EXPECT_EQ(PlayerLogic::getMulverLevel(std::nullopt), 0);
}

TEST(PlayerLogic, UpgradeWritesTheCurveEntry) {
    GameSaveData save;
    save.maxProgressBars = std::vector<float>{100, 10};
    save.activeProgressBars = std::vector<float>{70, 5};
    // Level 9 is the last entry of the curves, and each of the twelve parts writes its own field.
    // The values set are absolute, not added to the old ones: the maximum bars go from 100 and 10
    // to 300 and 100.
    for (int part = 0; part < 12; ++part) PlayerLogic::applyUpgrade(save, static_cast<UpgradePartItem>(part), 9);
    EXPECT_EQ(save.activeShieldPercent, 50);
    EXPECT_EQ(*save.maxProgressBars, (std::vector<float>{300, 100}));
    EXPECT_EQ(save.activeMaxVelX, 8.5f);
    EXPECT_EQ(save.activeMaxVelY, 15);
    EXPECT_EQ(save.activeDiggSpeed, 2.5f);
    EXPECT_EQ(save.activeMaxMineralsNumber, 500);
    EXPECT_EQ(save.activeExplosionPower, 9);
    EXPECT_EQ(save.activeLawaResistancePercent, 75);
    EXPECT_EQ(save.activeGasRersistancePercent, 75);
    EXPECT_EQ(save.activeWaitingTime, 0.3f);
    EXPECT_EQ(save.activeItemCostBonus, 50);
    EXPECT_EQ(save.activeSellMoneyBonus, 50);
    EXPECT_EQ(*save.activeProgressBars, (std::vector<float>{70, 5})) << "current bars stay";

    PlayerLogic::applyUpgrade(save, UpgradePartItem::PART_DRILL, 10);
    PlayerLogic::applyUpgrade(save, UpgradePartItem::PART_DRILL, -1);
    EXPECT_EQ(save.activeDiggSpeed, 2.5f) << "a level beyond the curve changes nothing";
    // An upgrade does not create the bar array when the save has none; the field stays empty.
    save.maxProgressBars.reset();
    PlayerLogic::applyUpgrade(save, UpgradePartItem::PART_FUEL, 2);
    EXPECT_FALSE(save.maxProgressBars);
}

} // namespace

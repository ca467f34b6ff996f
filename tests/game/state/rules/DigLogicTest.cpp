/*
 * Fixes the digging rules by cell number: which cells can be dug, how long that takes, at what
 * speeds digging is refused, and which number ranges count as backpack minerals, diamond or
 * treasure. The checks sit on both sides of the range borders, so a shifted enum value shows up
 * here.
 */
#include "game/state/rules/DigLogic.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(DigLogic, WhatCanBeDug) {
    // The whole byte range is tried against this list, so a cell that becomes diggable or stops
    // being so fails by its number.
    const std::set<int> undiggable{44, 45, 46, 47, 101, 102, 104, 105, 106, 126};
    for (int value = 0; value < 256; ++value)
        EXPECT_EQ(DigLogic::canDig(mineralOf(value)), !undiggable.contains(value)) << value;
}

TEST(DigLogic, DigDurationCapsHazards) {
    struct Case {
        int cell;
        float speed;
        float expected;
    };
    // The duration is 1 / speed - 0.02. Cells 40 to 43 cap the speed at 2, so 2.5 gives 0.5 - 0.02
    // = 0.48 there and 0.4 - 0.02 = 0.38 elsewhere; a speed under the cap, such as 1.5, is used as
    // it is.
    const Case cases[] = {
        {40, 2.5f, 0.48f}, {43, 2.05f, 0.48f}, {40, 1.5f, 1 / 1.5f - 0.02f},
        {40, 2, 0.48f},    {0, 2.5f, 0.38f},   {44, 2.5f, 0.38f},
        {39, 2.5f, 0.38f}, {48, 2.5f, 0.38f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(DigLogic::getDigDuration(mineralOf(c.cell), c.speed), c.expected) << c.cell << " " << c.speed;
    EXPECT_NEAR(DigLogic::getDigDuration(mineralOf(40), 1.5f), 0.6467f, 0.0001f);
    EXPECT_EQ(DigLogic::getDigSpeed(mineralOf(42), 2.5f), 2);
    EXPECT_EQ(DigLogic::getDigSpeed(mineralOf(48), 2.5f), 2.5f);
    EXPECT_EQ(DigLogic::getDigSpeed(mineralOf(41), 1.6f), 1.6f);
}

TEST(DigLogic, TooFastToDig) {
    EXPECT_TRUE(DigLogic::isFallingTooFastToDig(0, -2.01f, 0));
    // The limits are exclusive: exactly -2 still allows digging, and so does exactly 1.5 in either
    // direction below.
    EXPECT_FALSE(DigLogic::isFallingTooFastToDig(-2, -2, 5));
    EXPECT_TRUE(DigLogic::isMovingTooFastToDig(-1.6f, 0));
    EXPECT_TRUE(DigLogic::isMovingTooFastToDig(0, 1.51f));
    EXPECT_FALSE(DigLogic::isMovingTooFastToDig(1.5f, -1.5f));
}

TEST(DigLogic, ClassesAndScores) {
    EXPECT_TRUE(DigLogic::isBackpackMineral(mineralOf(0)));
    EXPECT_TRUE(DigLogic::isBackpackMineral(mineralOf(28)));
    EXPECT_FALSE(DigLogic::isBackpackMineral(mineralOf(29)));
    EXPECT_TRUE(DigLogic::isUnusedMineralId(mineralOf(29)));
    EXPECT_TRUE(DigLogic::isDiamond(mineralOf(30)));
    EXPECT_FALSE(DigLogic::isTreasure(mineralOf(30)));
    EXPECT_TRUE(DigLogic::isTreasure(mineralOf(31)));
    EXPECT_TRUE(DigLogic::isTreasure(mineralOf(39)));
    EXPECT_FALSE(DigLogic::isTreasure(mineralOf(40)));
    // The index counts from cell 31, so 36 gives 5 and the last treasure, 39, gives 8. Scores are
    // (index + 1) x 10 for treasures and (cell + 1) x 5 for minerals.
    EXPECT_EQ(DigLogic::getTreasureIndex(mineralOf(36)), 5);
    EXPECT_EQ(DigLogic::getMineralScore(mineralOf(0)), 5);
    EXPECT_EQ(DigLogic::getMineralScore(mineralOf(28)), 145);
    EXPECT_EQ(DigLogic::getTreasureScore(0), 10);
    EXPECT_EQ(DigLogic::getTreasureScore(8), 90);
}

} // namespace

#pragma once

#include "game/world/cells/MineralType.h"

#include <cstdint>

/// Which cells can be dug, how long a dig takes, and what a dug cell is worth.
class DigLogic {
public:
    static constexpr float FUEL_PER_DIG = 0.1f;
    static constexpr float FUEL_PER_MOVE = 0.001f;
    static constexpr std::int32_t SCORE_OTHER_FIELD = 5;

    static bool canDig(MineralType mineral);
    static float getDigSpeed(MineralType mineral, float diggSpeed);
    /// Seconds; lava and gas are never dug faster than at speed 2.
    static float getDigDuration(MineralType mineral, float diggSpeed);
    /// Any of the three recent vertical speeds falls faster than 2.
    static bool isFallingTooFastToDig(float first, float second, float third);
    static bool isMovingTooFastToDig(float first, float second);

    static bool isBackpackMineral(MineralType type);
    static bool isUnusedMineralId(MineralType type);
    static bool isDiamond(MineralType type);
    static bool isTreasure(MineralType type);
    static int getTreasureIndex(MineralType type);
    static int getMineralScore(MineralType type);
    static int getTreasureScore(int treasureIndex);

private:
    static constexpr float HAZARD_MAX_DIG_SPEED = 2;
};

/*
 * Answers questions about a dig from the cell's type and a few speeds, without keeping state. The
 * checks on cell type and movement tell whether a dig may start, and the speed and duration
 * methods apply the same cap for lava and gas. Cell kinds are recognised by ranges of MineralType
 * codes, so renumbering that enum changes these answers and the scores.
 */
#include "game/state/rules/DigLogic.h"

#include <cmath>

namespace {

// Equals the normal formula at the capped speed, 1 / 2 - 0.02, so it must change together with the
// cap and the slack.
constexpr float HAZARD_DIG_DURATION = 0.48f;
constexpr float DIG_DURATION_SLACK = 0.02f;
// Falling is a negative vertical speed, so faster means smaller; exactly -2 still allows a dig.
constexpr float MAX_FALL_SPEED_TO_DIG = -2;
constexpr float MAX_SIDE_SPEED_TO_DIG = 1.5f;

bool isLavaOrGas(MineralType type) {
    return code(type) >= code(MineralType::mineral_lawa_0) && code(type) <= code(MineralType::mineral_gas_1);
}

} // namespace

// Lists only the refused cells. Lava, gas and any type added later can be dug unless named here.
bool DigLogic::canDig(MineralType mineral) {
    switch (mineral) {
    case MineralType::mineral_stone:
    case MineralType::mineral_stone_2:
    case MineralType::mineralImmortal:
    case MineralType::mineralWoodHolder:
    case MineralType::mineralNone:
    case MineralType::MineralLawaExplosion:
    case MineralType::MineralExplosion:
    case MineralType::MineralExplosion2:
    case MineralType::MineralGasExplosion:
    case MineralType::mineralBuildBase: return false;
    default: return true;
    }
}

float DigLogic::getDigSpeed(MineralType mineral, float diggSpeed) {
    return isLavaOrGas(mineral) && diggSpeed > HAZARD_MAX_DIG_SPEED ? HAZARD_MAX_DIG_SPEED : diggSpeed;
}

// Speed 4 takes 0.25 - 0.02 = 0.23 seconds in an ordinary cell but 0.48 in gas. The speed must be
// above zero and below 50 for a positive time.
float DigLogic::getDigDuration(MineralType mineral, float diggSpeed) {
    if (isLavaOrGas(mineral) && diggSpeed > HAZARD_MAX_DIG_SPEED) return HAZARD_DIG_DURATION;
    return 1 / diggSpeed - DIG_DURATION_SLACK;
}

bool DigLogic::isFallingTooFastToDig(float first, float second, float third) {
    return first < MAX_FALL_SPEED_TO_DIG || second < MAX_FALL_SPEED_TO_DIG || third < MAX_FALL_SPEED_TO_DIG;
}

// The absolute value makes the limit hold in both directions; exactly 1.5 is still slow enough.
bool DigLogic::isMovingTooFastToDig(float first, float second) {
    return std::fabs(first) > MAX_SIDE_SPEED_TO_DIG || std::fabs(second) > MAX_SIDE_SPEED_TO_DIG;
}

bool DigLogic::isBackpackMineral(MineralType type) {
    return code(type) >= code(MineralType::mineral_0) && code(type) <= code(MineralType::mineral_28);
}

bool DigLogic::isUnusedMineralId(MineralType type) { return code(type) == 29; }

bool DigLogic::isDiamond(MineralType type) { return type == MineralType::mineral_coins; }

bool DigLogic::isTreasure(MineralType type) {
    return code(type) >= code(MineralType::mineral_tresure_0) && code(type) <= code(MineralType::mineral_tresure_8);
}

// Meaningful only once isTreasure holds; a lower code gives a negative index.
int DigLogic::getTreasureIndex(MineralType type) { return code(type) - code(MineralType::mineral_tresure_0); }

// Code 0 scores 5 and code 10 scores 55.
int DigLogic::getMineralScore(MineralType type) { return 5 * code(type) + 5; }

// Takes the index from getTreasureIndex, not the cell code: index 3 scores 40.
int DigLogic::getTreasureScore(int treasureIndex) { return 10 * treasureIndex + 10; }

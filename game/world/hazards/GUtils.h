#pragma once

#include "game/world/cells/MineralType.h"
#include "platform/graphics/SpriteRenderer.h"

#include <cstdint>
#include <string>

/// World and Mulver operations of the quick-use items and the digging: the two bombs, the wooden holder and
/// the water that runs out of a dug water cell; also the Mulver's menu picture, money texts and refill prices.
/// Every cell goes through the cell gateway. Main thread only.
class GUtils {
public:
    static constexpr std::int32_t FROZEN_AFTER_BOMB_MS = 200;
    static constexpr std::int32_t FROZEN_AFTER_BOSS_BOMB_MS = 400;

    /// 1 the small bomb (dynamite pattern), 2 the huge bomb. In the boss cave the boss takes the hit and no
    /// cell changes; a bomb while still frozen from the last one is ignored there.
    static void destroyNearPlayer(int number);
    /// Only an air cell takes a holder; true when it was written.
    static bool useWoodenHolder(int fieldX, int fieldY);

    /// The flow after a down dig of a water cell, from the cell under it.
    static void updateFieldWater(int fieldX, int fieldY);
    /// The flow after a sideways dig of a water cell, from the next cell in the digging direction.
    static void updateFieldHorizontallyWater(int fieldX, int fieldY);
    /// One water step on one cell: lava turns to stone, a mineral to plain ground, air to water (then true).
    static bool updateFieldAfterWater(int fieldX, int fieldY);
    /// The spreading flow: down at most three more cells, branching sideways, shorter at each deeper level.
    static void _updateFieldAfterWater(int fieldX, int fieldY, int lvl);
    static void updateFieldThunder(int /*fieldX*/, int /*fieldY*/) {}

    /// The Mulver's menu picture of a level (negative ids read as 0); empty when the picture is missing.
    static platform::SpriteName loadPlayerTexture(int playerID);

    /// Values above 9999 in whole K, M or B; smaller and negative values as they are.
    static std::string formatMoney(std::int64_t value);
    /// The same bands with two decimals.
    static std::string formatMoneyWith2Places(std::int64_t value);
    static std::int64_t recountFuelPrice(float needFuel);
    static std::int64_t recountLifePrice(float needFuel) { return recountFuelPrice(needFuel); }
};

#pragma once

#include <string>

/// Sprite names of the pictures the shop and player screens show: minerals and treasures of the slot's world,
/// items, upgrade parts, mission icons and the Mulver's looks. An empty name is no picture.
struct ShopSprites {
    static constexpr const char* unknownMineral = "ui/mineral_unknown";
    static constexpr const char* diamond = "ui/diamond_small";
    static constexpr const char* coin = "ui/coin";

    /// A cell code's picture in a world: minerals 0..28 (0..19 outside world 0), the diamond 30, treasures
    /// 31..36 in world 0 and 31..39 elsewhere, lava 40 and gas 42; empty for a code the world lacks.
    static std::string mineral(int code, int world);
    static std::string treasure(int index, int world);
    /// Item pictures by `ActionButtonType` 0..6; 7 is the diamond. Empty outside.
    static std::string action(int type);
    /// Upgrade part pictures 0..11.
    static std::string part(int part);
    /// Mission icons: 0 depth, 1 money, 2 score.
    static std::string mission(int id);
    /// The Mulver's look for its level 0..3.
    static std::string mulver(int level);
};

#pragma once

#include "game/world/cells/MineralType.h"

#include <string>

/// The sprite names of a world's tiles, from the sprite library: ground (the surface at row 0), rock, the
/// dug-out wall behind a cell, and the picture of a mineral, the diamond or a treasure.
class TileSkin {
public:
    static constexpr int WORLD_COUNT = 3;

    /// The world of the active slot; grass without one.
    static int activeWorld();
    static const std::string& fieldTexture(int world, int row);
    static const std::string& immortalTexture(int world);
    static const std::string& tunnelTexture(int world);
    /// The picture of a mineral (0..28), the diamond (30) or a treasure (31..39); null when the world has
    /// none for that code.
    static const std::string* picture(int world, MineralType code);
};

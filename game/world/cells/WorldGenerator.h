#pragma once

#include "game/world/cells/WorldCells.h"

#include <cstdint>

namespace platform {
class Random;
}

/// Creates the cells of a new world. Every cell is drawn on its own from its row alone; the draws come
/// column by column, top to bottom, so a seeded generator repeats a world exactly.
class WorldGenerator {
public:
    /// The float draws generation consumes: a value from min to max with both ends included.
    class Draws {
    public:
        virtual ~Draws() = default;
        virtual float range(float min, float max) = 0;
    };

    static constexpr int WORLD_GRASS = 0;
    static constexpr int WORLD_ICE = 1;
    static constexpr int WORLD_CLOUD = 2;

    /// Raised by the old-save converter while it fills cells; generation itself does not read it.
    static inline bool isRandomFromThread = false;

    /// `isLoading` fills without the random air cells.
    static WorldCells createWorld(bool isLoading, int worldID);
    static WorldCells createWorld(bool isLoading, int worldID, platform::Random& random);
    static WorldCells randomizeMap(bool isLoading, int worldID, Draws& draws);

    static std::uint8_t getOneItemFor(int x, int y, bool isLoading);
    static std::uint8_t getOneItemFor(int x, int y, bool isLoading, Draws& draws);
    /// World 1 is ice; every other id is the cloud world.
    static std::uint8_t getOneItemForIceWorld(int x, int y, bool isLoading, int worldID, Draws& draws);

    static int randomMineralType(int y, Draws& draws);
    static int randomIceMineralType(int y, Draws& draws);
    static std::uint8_t randomFieldType(int y, Draws& draws);
    static std::uint8_t randomFieldForIceType(int y, Draws& draws);
    static std::uint8_t randomFieldForCloudType(int y, Draws& draws);
    static std::uint8_t getObstacle(int randomMax, int field, int water, int stone, int lawa, int gas, int percent,
                                    Draws& draws);
    static std::uint8_t getCloudObstacle(int randomMax, int field, int thunder, int water, int stone, int lawa, int gas,
                                         int percent, Draws& draws);
};

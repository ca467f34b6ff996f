#pragma once

#include "game/world/cells/MineralType.h"
#include "game/world/cells/WorldCells.h"

#include <cstdint>
#include <optional>
#include <vector>

/// One cell of an explosion pattern, relative to the bomb; dy = +1 is the row below.
struct CellOffset {
    int dx = 0;
    int dy = 0;
    constexpr bool operator==(const CellOffset&) const = default;
};

/// What water does to the cell it reaches.
struct WaterStep {
    bool flowsOn = false;
    MineralType newField = MineralType::mineralNone;
    bool hasNewField = false;
};

/// The rules of cell codes: the fixed cells around the stored grid and the predicates the world shares.
class WorldLogic {
public:
    static constexpr int WORLD_WIDTH = 100;
    static constexpr int WORLD_HEIGHT = 10000;
    static constexpr int WEAPON_DYNAMITE = 1;
    static constexpr int WEAPON_BOMB = 2;

    static bool isInsideWorld(int x, int y);
    /// The code of a cell that is never stored, or nothing when the stored grid answers.
    static std::optional<MineralType> tryGetFixedField(int x, int y);
    /// Reads any cell: the closed boss cave once the boss is beaten, the fixed cells, else the stored byte.
    /// A missing world, column or row reads as indestructible rock.
    static MineralType readField(const WorldCells* world, int x, int y, std::uint8_t isBossDead);

    static bool isEmptyField(MineralType fieldType);
    static bool isEmptyForStones(MineralType fieldType);
    static bool isProtectedField(std::uint8_t fieldValue);
    static bool isStone(MineralType fieldType);

    /// Cell indices truncated toward zero; a position that fits no 32-bit index gives the smallest integer.
    static int worldToFieldX(float worldX, float boxX, float halfBoxX);
    static int worldToFieldY(float worldY, float boxY);

    static void clampTeleportPosition(double& posX, double& posY);
    static WaterStep getFieldAfterWater(MineralType current);

    static std::vector<CellOffset> getExplosionOffsets(int weapon, float power);
    static std::vector<CellOffset> getDynamiteOffsets(float power);
    static std::vector<CellOffset> getBombOffsets(float power);
};

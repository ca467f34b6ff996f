#include "game/world/cells/WorldLogic.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

namespace {

constexpr std::array SURFACE_POSTS{60, 61, 62, 83, 84, 85};
constexpr int BOSS_ENTRANCE_ROW = 10000;
constexpr int BOSS_ENTRANCE_X = 3;
constexpr int BOSS_CAVE_LAST_ROW = 10007;
constexpr int BOSS_CAVE_FIRST_X = 1;
constexpr int BOSS_CAVE_LAST_X = 21;

struct PatternBlock {
    float minPower;
    int count;
    std::array<CellOffset, 6> offsets;
};

// A power that is not a number compares false and adds no block.
void appendBlocks(std::vector<CellOffset>& out, float power, std::span<const PatternBlock> blocks) {
    for (const auto& block : blocks)
        if (power >= block.minPower) out.insert(out.end(), block.offsets.begin(), block.offsets.begin() + block.count);
}

/// A quotient that fits no 32-bit index (NaN, infinite or too large either way) names no cell: it becomes the
/// smallest index, outside the stored grid, so that a broken position never reads or writes a stored cell.
constexpr int NO_CELL = std::numeric_limits<int>::min();

int cellIndex(float quotient) {
    const bool fits = quotient >= -2147483648.f && quotient < 2147483648.f;
    return fits ? platform::truncToInt(quotient) : NO_CELL;
}

} // namespace

bool WorldLogic::isInsideWorld(int x, int y) {
    return static_cast<unsigned>(x) < static_cast<unsigned>(WORLD_WIDTH) &&
           static_cast<unsigned>(y) < static_cast<unsigned>(WORLD_HEIGHT);
}

std::optional<MineralType> WorldLogic::tryGetFixedField(int x, int y) {
    if (y < 0) return MineralType::mineralNone;
    if (y < WORLD_HEIGHT) {
        if (y == 0 && std::ranges::find(SURFACE_POSTS, x) != SURFACE_POSTS.end()) return MineralType::mineralImmortal;
        if (x < 0 || x >= WORLD_WIDTH) return MineralType::mineralImmortal;
        return std::nullopt;
    }
    if (y == BOSS_ENTRANCE_ROW) return x == BOSS_ENTRANCE_X ? MineralType::mineralNone : MineralType::mineralImmortal;
    if (y <= BOSS_CAVE_LAST_ROW && x >= BOSS_CAVE_FIRST_X && x <= BOSS_CAVE_LAST_X) return MineralType::mineralNone;
    return MineralType::mineralImmortal;
}

MineralType WorldLogic::readField(const WorldCells* world, int x, int y, std::uint8_t isBossDead) {
    if (y >= WORLD_HEIGHT && isBossDead > 1) return MineralType::mineralImmortal;
    if (auto fixed = tryGetFixedField(x, y)) return *fixed;
    if (!world || static_cast<std::size_t>(x) >= world->size()) return MineralType::mineralImmortal;
    const auto& column = (*world)[static_cast<std::size_t>(x)];
    if (!column || static_cast<std::size_t>(y) >= column->size()) return MineralType::mineralImmortal;
    return mineralOf((*column)[static_cast<std::size_t>(y)]);
}

bool WorldLogic::isEmptyField(MineralType fieldType) {
    switch (fieldType) {
    case MineralType::mineralWoodHolder:
    case MineralType::mineralNoneDigging:
    case MineralType::mineralNone:
    case MineralType::MineralLawaExplosion:
    case MineralType::MineralExplosion:
    case MineralType::MineralExplosion2:
    case MineralType::MineralGasExplosion: return true;
    default: return false;
    }
}

bool WorldLogic::isEmptyForStones(MineralType fieldType) { return fieldType == MineralType::mineralNone; }

bool WorldLogic::isProtectedField(std::uint8_t fieldValue) {
    return fieldValue == toCell(MineralType::mineralImmortal) || fieldValue == toCell(MineralType::mineralBuildBase);
}

bool WorldLogic::isStone(MineralType fieldType) {
    return fieldType == MineralType::mineral_stone || fieldType == MineralType::mineral_stone_2;
}

int WorldLogic::worldToFieldX(float worldX, float boxX, float halfBoxX) { return cellIndex(worldX / boxX + halfBoxX); }

// World y is negative below the surface while rows grow downwards. The smallest index has no negation and
// stays itself, so a position that names no cell reads as air above the surface.
int WorldLogic::worldToFieldY(float worldY, float boxY) {
    const int row = cellIndex(worldY / boxY);
    return row == NO_CELL ? NO_CELL : -row;
}

void WorldLogic::clampTeleportPosition(double& posX, double& posY) {
    // The limits are single-precision values widened, as the teleport list computes them.
    if (posY > 100) posY = static_cast<double>(2.2f);
    if (posX < 0) posX = 1;
    if (posY < -12800) {
        posY = static_cast<double>(-12799.1f);
        posX = static_cast<double>(2.62f);
    }
}

WaterStep WorldLogic::getFieldAfterWater(MineralType current) {
    const int value = code(current);
    if (current == MineralType::mineral_lawa_0 || current == MineralType::mineral_lawa_1)
        return {false, MineralType::mineral_stone, true};
    if (current == MineralType::mineralNone) return {true, MineralType::mineral_water, true};
    if (value >= 0 && value <= code(MineralType::mineral_tresure_8)) return {false, MineralType::mineralField, true};
    return {false, current, false};
}

std::vector<CellOffset> WorldLogic::getExplosionOffsets(int weapon, float power) {
    if (weapon == WEAPON_BOMB) return getBombOffsets(power);
    if (weapon == WEAPON_DYNAMITE) return getDynamiteOffsets(power);
    return {};
}

// The small bomb blasts a column: up and down first, then rows widen with power. (0, 1) and (0, -1) are
// listed again by their blocks; the repeat is harmless, as the second write changes nothing.
std::vector<CellOffset> WorldLogic::getDynamiteOffsets(float power) {
    static constexpr PatternBlock blocks[] = {
        {1, 2, {{{-1, 0}, {1, 0}}}},
        {3, 3, {{{-1, 1}, {1, 1}, {0, 1}}}},
        {5, 3, {{{-1, -1}, {1, -1}, {0, -1}}}},
        {7, 3, {{{-1, 2}, {1, 2}, {0, 2}}}},
        {9, 3, {{{-1, -2}, {1, -2}, {0, -2}}}},
    };
    std::vector<CellOffset> out{{0, 1}, {0, -1}};
    appendBlocks(out, power, blocks);
    return out;
}

std::vector<CellOffset> WorldLogic::getBombOffsets(float power) {
    static constexpr PatternBlock blocks[] = {
        {2, 4, {{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}}},
        {4, 6, {{{-1, -2}, {1, -2}, {0, -2}, {0, 2}, {-1, 2}, {1, 2}}}},
        {6, 6, {{{-2, -1}, {-2, 0}, {-2, 1}, {2, -1}, {2, 0}, {2, 1}}}},
        {8, 4, {{{-2, 2}, {-2, -2}, {2, 2}, {2, -2}}}},
    };
    std::vector<CellOffset> out{{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    appendBlocks(out, power, blocks);
    return out;
}

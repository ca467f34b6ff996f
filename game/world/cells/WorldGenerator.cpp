#include "game/world/cells/WorldGenerator.h"

#include "framework/logging/KVOLogController.h"
#include "game/world/cells/MineralType.h"
#include "game/world/cells/WorldLogic.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

class RandomDraws final : public WorldGenerator::Draws {
public:
    explicit RandomDraws(platform::Random& random) : random_(random) {}
    float range(float min, float max) override { return random_.range(min, max); }

private:
    platform::Random& random_;
};

RandomDraws& sharedDraws() {
    static RandomDraws draws{platform::Random::shared()};
    return draws;
}

/// The entry of a depth table that holds row y: the last one starting at or above it. Rows above the
/// first entry (negative rows) fall into the first.
template <class Band>
const Band& bandFor(std::span<const Band> bands, int y) {
    auto next =
        std::upper_bound(bands.begin(), bands.end(), y, [](int row, const Band& b) { return row < b.firstRow; });
    return next == bands.begin() ? *next : *(next - 1);
}

int drawInt(WorldGenerator::Draws& draws, float min, float max) { return platform::truncToInt(draws.range(min, max)); }

constexpr std::uint8_t cell(MineralType type) { return toCell(type); }

struct CellThresholds {
    float airMax;
    int mineralDropRow;
    float mineralMaxShallow;
    float mineralMaxDeep;
};
constexpr float DIAMOND_MAX = 0.1f;
constexpr float GROUND_MIN = 80;
constexpr CellThresholds GRASS_CELLS{10, 2000, 35, 20};
constexpr CellThresholds ICE_CELLS{13, 3000, 30, 20};

struct TreasureBand {
    int firstRow;
    MineralType treasure;
};
constexpr TreasureBand GRASS_TREASURES[] = {
    {0, MineralType::mineral_tresure_0},    {200, MineralType::mineral_tresure_1},
    {600, MineralType::mineral_tresure_2},  {2000, MineralType::mineral_tresure_3},
    {5000, MineralType::mineral_tresure_4}, {7500, MineralType::mineral_tresure_5},
};
constexpr TreasureBand ICE_TREASURES[] = {
    {0, MineralType::mineral_tresure_0},    {800, MineralType::mineral_tresure_1},
    {1600, MineralType::mineral_tresure_2}, {3000, MineralType::mineral_tresure_3},
    {4000, MineralType::mineral_tresure_4}, {5000, MineralType::mineral_tresure_5},
    {6000, MineralType::mineral_tresure_6}, {7000, MineralType::mineral_tresure_7},
    {8000, MineralType::mineral_tresure_8},
};

/// Minerals of a band are the integer part of a draw from lo to hi: hi itself only on an exact draw.
struct MineralBand {
    int firstRow;
    float lo;
    float hi;
};
// The bands are uneven on purpose: 1300 starts lower than its neighbours, 4500 lower than 3900.
constexpr MineralBand GRASS_MINERALS[] = {
    {0, 0, 2},      {100, 0, 3},    {200, 1, 5},    {300, 1, 6},    {400, 2, 7},    {500, 2, 8},
    {600, 3, 8},    {700, 4, 8},    {800, 4, 9},    {900, 5, 9},    {1000, 6, 9},   {1100, 7, 10},
    {1200, 9, 12},  {1300, 8, 13},  {1400, 9, 13},  {1600, 9, 15},  {1800, 9, 16},  {1900, 10, 17},
    {2000, 11, 17}, {2100, 11, 18}, {2300, 12, 19}, {2400, 12, 21}, {2600, 12, 22}, {2800, 12, 23},
    {2900, 15, 23}, {3000, 16, 24}, {3200, 17, 24}, {3400, 18, 25}, {3700, 18, 26}, {3900, 19, 26},
    {4500, 17, 27}, {5500, 18, 27}, {6000, 18, 28}, {6500, 18, 27}, {7000, 20, 27}, {7500, 20, 29},
};
constexpr int ICE_FIRST_DRAWN_MINERAL_ROW = 100;
constexpr MineralBand ICE_MINERALS[] = {
    {100, 0, 2},   {300, 0, 3},    {800, 0, 4},    {1100, 1, 5},   {1700, 2, 5},
    {2600, 3, 4},  {3000, 3, 6},   {3300, 3, 8},   {3800, 5, 9},   {4500, 5, 11},
    {5000, 7, 14}, {5500, 10, 16}, {6000, 12, 17}, {6500, 14, 18}, {7000, 15, 20},
};

/// One outcome of an obstacle draw: a fixed code, or a second draw from 0 to `drawMax` whose integer part
/// up to `lastLow` gives `low` and above it `high`.
struct Pick {
    MineralType low = MineralType::mineralField;
    MineralType high = MineralType::mineralField;
    int lastLow = 0;
    float drawMax = 0;

    std::uint8_t draw(WorldGenerator::Draws& draws) const {
        if (drawMax == 0) return cell(low);
        return cell(drawInt(draws, 0, drawMax) <= lastLow ? low : high);
    }
};
constexpr Pick GROUND{MineralType::mineralField, MineralType::mineralField};
constexpr Pick STONE{MineralType::mineral_stone_2, MineralType::mineral_stone, 5, 10};
constexpr Pick LAVA_0{MineralType::mineral_lawa_0, MineralType::mineral_lawa_0};
constexpr Pick LAVA_1{MineralType::mineral_lawa_1, MineralType::mineral_lawa_1};
constexpr Pick GAS_0{MineralType::mineral_gas_0, MineralType::mineral_gas_0};
constexpr Pick WATER{MineralType::mineral_water, MineralType::mineral_water};
constexpr Pick THUNDER{MineralType::mineral_thunder, MineralType::mineral_thunder};
constexpr Pick lavaMix(int lastLow, float drawMax = 10) {
    return {MineralType::mineral_lawa_0, MineralType::mineral_lawa_1, lastLow, drawMax};
}
constexpr Pick gasMix(int lastLow, float drawMax = 10) {
    return {MineralType::mineral_gas_1, MineralType::mineral_gas_0, lastLow, drawMax};
}

/// A grass obstacle band: the integer part of a draw from 0 to `drawMax` picks the last segment starting at
/// or below it. A band without a draw is plain ground.
struct GrassObstacleBand {
    int firstRow;
    float drawMax;
    int count;
    std::array<std::pair<int, Pick>, 5> segments;
};
constexpr GrassObstacleBand GRASS_OBSTACLES[] = {
    {0, 0, 1, {{{0, GROUND}}}},
    {1200, 9, 2, {{{0, GROUND}, {8, STONE}}}},
    {1800, 14, 3, {{{0, GROUND}, {7, STONE}, {12, LAVA_0}}}},
    {2500, 15, 4, {{{0, GROUND}, {7, STONE}, {11, LAVA_0}, {13, LAVA_1}}}},
    {3000, 17, 4, {{{0, GROUND}, {7, STONE}, {12, lavaMix(7)}, {15, GAS_0}}}},
    {4000, 19, 4, {{{0, GROUND}, {7, STONE}, {12, lavaMix(3)}, {16, gasMix(7)}}}},
    {5000, 18, 4, {{{0, GROUND}, {7, STONE}, {12, lavaMix(2)}, {15, gasMix(3)}}}},
};

/// An ice or cloud obstacle band: cumulative upper bounds of the kind draw. The ice world has no thunder,
/// which a bound equal to the field bound switches off.
struct IceObstacleBand {
    int firstRow;
    int randomMax, field, thunder, water, stone, lawa, gas, percent;
};
constexpr int ICE_FIRST_OBSTACLE_ROW = 300;
constexpr IceObstacleBand ICE_OBSTACLES[] = {
    {300, 10, 8, 8, 10, 0, 0, 0, 80},         {700, 12, 8, 8, 11, 12, 0, 0, 80},
    {1500, 15, 10, 10, 12, 15, 0, 0, 80},     {1800, 17, 10, 10, 12, 17, 0, 0, 90},
    {2200, 25, 15, 15, 20, 25, 0, 0, 80},     {2700, 30, 15, 15, 22, 30, 0, 0, 70},
    {3000, 35, 5, 5, 20, 25, 35, 0, 60},      {3700, 60, 15, 15, 20, 35, 55, 60, 65},
    {4500, 90, 20, 20, 30, 50, 70, 90, 70},   {5400, 70, 15, 15, 30, 40, 50, 70, 65},
    {6800, 100, 10, 10, 25, 50, 80, 100, 70},
};
constexpr IceObstacleBand CLOUD_OBSTACLES[] = {
    {300, 10, 8, 10, 0, 0, 0, 0, 80},          {700, 12, 8, 11, 12, 0, 0, 0, 70},
    {1500, 15, 10, 12, 15, 0, 0, 0, 70},       {1800, 17, 10, 12, 17, 0, 0, 0, 80},
    {2200, 25, 15, 20, 25, 0, 0, 0, 70},       {2700, 30, 15, 22, 30, 0, 0, 0, 60},
    {3000, 35, 5, 20, 25, 35, 0, 0, 50},       {3700, 65, 15, 20, 35, 55, 60, 65, 60},
    {4500, 110, 20, 30, 50, 70, 90, 110, 70},  {5400, 95, 15, 30, 40, 50, 70, 95, 65},
    {6800, 120, 10, 25, 50, 80, 100, 120, 70},
};

constexpr Pick ICE_STONE = STONE;
constexpr Pick ICE_LAVA = lavaMix(8, 20);
constexpr Pick ICE_GAS = gasMix(7, 20);

std::uint8_t obstacleFromBand(const IceObstacleBand& b, WorldGenerator::Draws& draws) {
    return WorldGenerator::getCloudObstacle(b.randomMax, b.field, b.thunder, b.water, b.stone, b.lawa, b.gas, b.percent,
                                            draws);
}

constexpr int SURFACE_POSTS[] = {60, 61, 62, 83, 84, 85};

/// The steps every world shares before the first draw: rock below the grid, ground on the first two rows
/// apart from the surface posts.
std::optional<std::uint8_t> fixedGeneratedCell(int x, int y) {
    if (y >= WorldLogic::WORLD_HEIGHT) return cell(MineralType::mineralImmortal);
    if (y == 1) return cell(MineralType::mineralField);
    if (y == 0)
        return cell(std::ranges::find(SURFACE_POSTS, x) != std::end(SURFACE_POSTS) ? MineralType::mineralImmortal
                                                                                   : MineralType::mineralField);
    if (x == WorldLogic::WORLD_WIDTH) return cell(MineralType::mineralField);
    return std::nullopt;
}

enum class FirstDraw { Diamond, Air, Mineral, Ground, Obstacle };

FirstDraw firstDraw(int y, bool isLoading, const CellThresholds& t, WorldGenerator::Draws& draws) {
    const float r = draws.range(0, 101);
    if (r <= DIAMOND_MAX) return FirstDraw::Diamond;
    if (r <= t.airMax && !isLoading) return FirstDraw::Air;
    if (r <= (y < t.mineralDropRow ? t.mineralMaxShallow : t.mineralMaxDeep)) return FirstDraw::Mineral;
    if (r >= GROUND_MIN) return FirstDraw::Ground;
    return FirstDraw::Obstacle;
}

template <class MineralFn, class ObstacleFn>
std::uint8_t oneCell(int x, int y, bool isLoading, const CellThresholds& t, WorldGenerator::Draws& draws,
                     MineralFn mineral, ObstacleFn obstacle) {
    if (auto fixed = fixedGeneratedCell(x, y)) return *fixed;
    switch (firstDraw(y, isLoading, t, draws)) {
    case FirstDraw::Diamond: return cell(MineralType::mineral_coins);
    case FirstDraw::Air: return cell(MineralType::mineralNone);
    case FirstDraw::Mineral: return static_cast<std::uint8_t>(mineral(y, draws));
    case FirstDraw::Ground: return cell(MineralType::mineralField);
    case FirstDraw::Obstacle: return obstacle(y, draws);
    }
    return cell(MineralType::mineralField);
}

} // namespace

WorldCells WorldGenerator::createWorld(bool isLoading, int worldID) {
    return randomizeMap(isLoading, worldID, sharedDraws());
}

WorldCells WorldGenerator::createWorld(bool isLoading, int worldID, platform::Random& random) {
    RandomDraws draws{random};
    return randomizeMap(isLoading, worldID, draws);
}

WorldCells WorldGenerator::randomizeMap(bool isLoading, int worldID, Draws& draws) {
    KVOLogController::logi("===== Generate new world ======");
    WorldCells world(WorldLogic::WORLD_WIDTH);
    for (int x = 0; x < WorldLogic::WORLD_WIDTH; ++x) {
        auto& column = world[static_cast<std::size_t>(x)].emplace(static_cast<std::size_t>(WorldLogic::WORLD_HEIGHT));
        for (int y = 0; y < WorldLogic::WORLD_HEIGHT; ++y)
            column[static_cast<std::size_t>(y)] = worldID == WORLD_GRASS
                                                      ? getOneItemFor(x, y, isLoading, draws)
                                                      : getOneItemForIceWorld(x, y, isLoading, worldID, draws);
    }
    return world;
}

std::uint8_t WorldGenerator::getOneItemFor(int x, int y, bool isLoading) {
    return getOneItemFor(x, y, isLoading, sharedDraws());
}

std::uint8_t WorldGenerator::getOneItemFor(int x, int y, bool isLoading, Draws& draws) {
    return oneCell(x, y, isLoading, GRASS_CELLS, draws, randomMineralType, randomFieldType);
}

std::uint8_t WorldGenerator::getOneItemForIceWorld(int x, int y, bool isLoading, int worldID, Draws& draws) {
    return oneCell(x, y, isLoading, ICE_CELLS, draws, randomIceMineralType,
                   worldID == WORLD_ICE ? randomFieldForIceType : randomFieldForCloudType);
}

int WorldGenerator::randomMineralType(int y, Draws& draws) {
    if (drawInt(draws, 0, y < 3000 ? 101.f : 161.f) == 0)
        return code(bandFor<TreasureBand>(GRASS_TREASURES, y).treasure);
    const auto& band = bandFor<MineralBand>(GRASS_MINERALS, y);
    return drawInt(draws, band.lo, band.hi);
}

int WorldGenerator::randomIceMineralType(int y, Draws& draws) {
    if (drawInt(draws, 0, y < 5000 ? 101.f : 161.f) == 0) return code(bandFor<TreasureBand>(ICE_TREASURES, y).treasure);
    if (y < ICE_FIRST_DRAWN_MINERAL_ROW) return code(MineralType::mineral_0);
    const auto& band = bandFor<MineralBand>(ICE_MINERALS, y);
    return drawInt(draws, band.lo, band.hi);
}

std::uint8_t WorldGenerator::randomFieldType(int y, Draws& draws) {
    const auto& band = bandFor<GrassObstacleBand>(GRASS_OBSTACLES, y);
    if (band.drawMax == 0) return cell(MineralType::mineralField);
    const int a = drawInt(draws, 0, band.drawMax);
    const auto segments = std::span(band.segments).first(static_cast<std::size_t>(band.count));
    auto chosen = segments.front().second;
    for (const auto& [from, pick] : segments)
        if (a >= from) chosen = pick;
    return chosen.draw(draws);
}

std::uint8_t WorldGenerator::randomFieldForIceType(int y, Draws& draws) {
    if (y < ICE_FIRST_OBSTACLE_ROW) return cell(MineralType::mineralField);
    return obstacleFromBand(bandFor<IceObstacleBand>(ICE_OBSTACLES, y), draws);
}

std::uint8_t WorldGenerator::randomFieldForCloudType(int y, Draws& draws) {
    if (y < ICE_FIRST_OBSTACLE_ROW) return cell(MineralType::mineralField);
    return obstacleFromBand(bandFor<IceObstacleBand>(CLOUD_OBSTACLES, y), draws);
}

std::uint8_t WorldGenerator::getObstacle(int randomMax, int field, int water, int stone, int lawa, int gas, int percent,
                                         Draws& draws) {
    return getCloudObstacle(randomMax, field, field, water, stone, lawa, gas, percent, draws);
}

std::uint8_t WorldGenerator::getCloudObstacle(int randomMax, int field, int thunder, int water, int stone, int lawa,
                                              int gas, int percent, Draws& draws) {
    if (drawInt(draws, 0, 100) > percent) return cell(MineralType::mineralField);
    const int a = drawInt(draws, 0, static_cast<float>(randomMax));
    if (a < field) return cell(MineralType::mineralField);
    if (a < thunder) return THUNDER.draw(draws);
    if (a < water) return WATER.draw(draws);
    if (a < stone) return ICE_STONE.draw(draws);
    if (a < lawa) return ICE_LAVA.draw(draws);
    if (a < gas) return ICE_GAS.draw(draws);
    return cell(MineralType::mineralField);
}

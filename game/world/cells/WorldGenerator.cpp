#include "game/world/cells/WorldGenerator.h"

#include "framework/logging/KVOLogController.h"
#include "game/world/cells/MineralType.h"
#include "game/world/cells/WorldLogic.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <array>
#include <span>
#include <type_traits>
#include <vector>

namespace {

class RandomDraws final : public WorldGenerator::Draws {
public:
    explicit RandomDraws(platform::Random& random) : random_(random) {}
    float range(float min, float max) override { return random_.range(min, max); }

private:
    platform::Random& random_;
};

/// The generator's draws taken a block at a time: the same values, in the same order, as `Random::range`
/// would give for the same ranges, and the generator is left just past the last value used.
///
/// Each value is min + (max - min) * u for a uniform u that depends only on its place in the stream, so
/// the u are drawn ahead in bulk and a cell's decisions never wait on a call into the generator.
class BlockDraws {
public:
    static constexpr std::size_t BLOCK = 4096;
    /// A cell takes at most this many draws; `at` may look this far ahead.
    static constexpr std::size_t LOOKAHEAD = 4;

    explicit BlockDraws(platform::Random& random) : random_(random), ahead_(random), blockStart_(random) { refill(); }
    BlockDraws(const BlockDraws&) = delete;
    BlockDraws& operator=(const BlockDraws&) = delete;

    /// The uniform value `offset` places past the cursor.
    float uniform(std::size_t offset) const { return units_[cursor_ + offset]; }
    /// The value a draw from min to max would give `offset` places past the cursor.
    float at(std::size_t offset, float min, float max) const { return scaled(uniform(offset), min, max); }
    static float scaled(float unit, float min, float max) {
        const float v = min + (max - min) * unit;
        return v > max ? max : v;
    }
    void advance(std::size_t used) {
        cursor_ += used;
        if (cursor_ + LOOKAHEAD > units_.size()) refill();
    }
    /// The values from the cursor on; at least `LOOKAHEAD` of them.
    const float* window() const { return units_.data() + cursor_; }
    std::size_t available() const { return units_.size() - cursor_; }
    /// A draw in the shape of `WorldGenerator::Draws`, for the cells that go one draw at a time.
    float range(float min, float max) {
        const float v = at(0, min, max);
        advance(1);
        return v;
    }
    /// Puts the generator just past the values used, as if each had been drawn on its own.
    void finish() {
        std::uint64_t used = consumedBefore_ + cursor_;
        platform::Random& from = used >= blockIndex_ ? blockStart_ : previousBlockStart_;
        used -= used >= blockIndex_ ? blockIndex_ : previousBlockIndex_;
        random_ = from;
        for (; used > 0; --used) (void)random_.next();
    }

private:
    /// Keeps the values not used yet and draws a new block behind them.
    void refill() {
        const std::size_t kept = units_.size() - cursor_;
        consumedBefore_ += cursor_;
        std::copy(units_.end() - std::ptrdiff_t(kept), units_.end(), units_.begin());
        previousBlockStart_ = blockStart_;
        previousBlockIndex_ = blockIndex_;
        blockStart_ = ahead_;
        blockIndex_ = consumedBefore_ + kept;
        units_.resize(kept + BLOCK);
        // The generator's steps one after the other, then the conversions side by side.
        for (std::uint32_t& bits : raw_) bits = std::uint32_t(ahead_.next() >> 40);
        float* out = units_.data() + kept;
        for (std::size_t i = 0; i < BLOCK; ++i) out[i] = float(std::int32_t(raw_[i])) / UNIT_DIVISOR;
        cursor_ = 0;
    }

    /// 24 random bits give every float step of [0, 1], 1 included.
    static constexpr float UNIT_DIVISOR = float((1u << 24) - 1);

    platform::Random& random_;
    platform::Random ahead_;
    platform::Random blockStart_;
    platform::Random previousBlockStart_;
    std::vector<float> units_;
    std::array<std::uint32_t, BLOCK> raw_{};
    std::size_t cursor_ = 0;
    /// Stream positions: values used before the buffer's start, and the first value of each block.
    std::uint64_t consumedBefore_ = 0;
    std::uint64_t blockIndex_ = 0;
    std::uint64_t previousBlockIndex_ = 0;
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

/// A grass obstacle band as a table: the pick for each whole value of its draw.
struct GrassPicks {
    float drawMax = 0;
    std::array<Pick, 20> byDraw{};
    /// Bit a is set when the pick for a draws again.
    std::uint32_t drawsAgain = 0;
};

constexpr GrassPicks picksOf(const GrassObstacleBand& band) {
    GrassPicks picks{band.drawMax, {}};
    for (int a = 0; a <= platform::truncToInt(band.drawMax); ++a) {
        Pick chosen = band.segments[0].second;
        for (int i = 0; i < band.count; ++i)
            if (a >= band.segments[static_cast<std::size_t>(i)].first)
                chosen = band.segments[static_cast<std::size_t>(i)].second;
        picks.byDraw[static_cast<std::size_t>(a)] = chosen;
        if (chosen.drawMax != 0) picks.drawsAgain |= 1u << a;
    }
    return picks;
}

constexpr auto GRASS_PICKS = [] {
    std::array<GrassPicks, std::size(GRASS_OBSTACLES)> all{};
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = picksOf(GRASS_OBSTACLES[i]);
    return all;
}();
static_assert(std::ranges::all_of(GRASS_OBSTACLES, [](const GrassObstacleBand& b) { return b.drawMax < 20; }));
// Every range drawn is wider than a point, so each draw takes exactly one value of the generator.
static_assert(std::ranges::all_of(GRASS_MINERALS, [](const MineralBand& b) { return b.lo < b.hi; }));
static_assert(std::ranges::all_of(ICE_MINERALS, [](const MineralBand& b) { return b.lo < b.hi; }));

/// What a whole-map generation needs of one row, looked up once per world instead of once per cell.
struct RowRules {
    float mineralMax;
    float treasureDrawMax;
    std::uint8_t treasure;
    /// Ice and cloud rows above the first drawn mineral row hold the first mineral.
    bool firstMineralOnly;
    MineralBand minerals;
    const GrassPicks* grassObstacles;
    /// Null above the first ice and cloud obstacle row: plain ground without a draw.
    const IceObstacleBand* iceObstacles;
};

constexpr int FIRST_DRAWN_ROW = 2;

using RowTable = std::vector<RowRules>;

RowTable makeRows(int worldID) {
    RowTable rows(static_cast<std::size_t>(WorldLogic::WORLD_HEIGHT));
    const bool grass = worldID == WorldGenerator::WORLD_GRASS;
    const CellThresholds& t = grass ? GRASS_CELLS : ICE_CELLS;
    for (int y = 0; y < WorldLogic::WORLD_HEIGHT; ++y) {
        RowRules& row = rows[static_cast<std::size_t>(y)];
        row.mineralMax = y < t.mineralDropRow ? t.mineralMaxShallow : t.mineralMaxDeep;
        if (grass) {
            row.treasureDrawMax = y < 3000 ? 101.f : 161.f;
            row.treasure = cell(bandFor<TreasureBand>(GRASS_TREASURES, y).treasure);
            row.firstMineralOnly = false;
            row.minerals = bandFor<MineralBand>(GRASS_MINERALS, y);
            row.grassObstacles = &GRASS_PICKS[static_cast<std::size_t>(&bandFor<GrassObstacleBand>(GRASS_OBSTACLES, y) -
                                                                       GRASS_OBSTACLES)];
            row.iceObstacles = nullptr;
        } else {
            row.treasureDrawMax = y < 5000 ? 101.f : 161.f;
            row.treasure = cell(bandFor<TreasureBand>(ICE_TREASURES, y).treasure);
            row.firstMineralOnly = y < ICE_FIRST_DRAWN_MINERAL_ROW;
            row.minerals = bandFor<MineralBand>(ICE_MINERALS, y);
            row.grassObstacles = nullptr;
            row.iceObstacles = y < ICE_FIRST_OBSTACLE_ROW
                                   ? nullptr
                                   : &bandFor<IceObstacleBand>(
                                         worldID == WorldGenerator::WORLD_ICE ? ICE_OBSTACLES : CLOUD_OBSTACLES, y);
        }
    }
    return rows;
}

/// The row tables of the three worlds, built once for the process.
const RowTable& rowsFor(int worldID) {
    static const std::array<RowTable, 3> tables{makeRows(WorldGenerator::WORLD_GRASS),
                                                makeRows(WorldGenerator::WORLD_ICE),
                                                makeRows(WorldGenerator::WORLD_CLOUD)};
    return tables[static_cast<std::size_t>(std::clamp(worldID, 0, 2))];
}

template <class D>
int drawIntFrom(D& draws, float min, float max) {
    return platform::truncToInt(draws.range(min, max));
}

template <class D>
std::uint8_t drawPick(const Pick& pick, D& draws) {
    if (pick.drawMax == 0) return cell(pick.low);
    return cell(drawIntFrom(draws, 0, pick.drawMax) <= pick.lastLow ? pick.low : pick.high);
}

template <class D>
std::uint8_t drawMineral(const RowRules& row, D& draws) {
    if (drawIntFrom(draws, 0, row.treasureDrawMax) == 0) return row.treasure;
    if (row.firstMineralOnly) return cell(MineralType::mineral_0);
    return static_cast<std::uint8_t>(drawIntFrom(draws, row.minerals.lo, row.minerals.hi));
}

template <class D>
std::uint8_t drawIceObstacle(const IceObstacleBand* band, D& draws) {
    if (!band) return cell(MineralType::mineralField);
    if (drawIntFrom(draws, 0, 100) > band->percent) return cell(MineralType::mineralField);
    const int a = drawIntFrom(draws, 0, static_cast<float>(band->randomMax));
    if (a < band->field) return cell(MineralType::mineralField);
    if (a < band->thunder) return drawPick(THUNDER, draws);
    if (a < band->water) return drawPick(WATER, draws);
    if (a < band->stone) return drawPick(ICE_STONE, draws);
    if (a < band->lawa) return drawPick(ICE_LAVA, draws);
    if (a < band->gas) return drawPick(ICE_GAS, draws);
    return cell(MineralType::mineralField);
}

/// A cell below the fixed rows, one draw at a time: the same draws and the same code as `oneCell`.
template <bool Grass, class D>
std::uint8_t drawnCell(const RowRules& row, float airMax, D& draws) {
    const float r = draws.range(0, 101);
    if (r <= DIAMOND_MAX) return cell(MineralType::mineral_coins);
    if (r <= airMax) return cell(MineralType::mineralNone);
    if (r <= row.mineralMax) return drawMineral(row, draws);
    if (r >= GROUND_MIN) return cell(MineralType::mineralField);
    if constexpr (Grass) {
        const GrassPicks& picks = *row.grassObstacles;
        if (picks.drawMax == 0) return cell(MineralType::mineralField);
        return drawPick(picks.byDraw[std::size_t(std::clamp(drawIntFrom(draws, 0, picks.drawMax), 0, 19))], draws);
    } else {
        return drawIceObstacle(row.iceObstacles, draws);
    }
}

/// A grass column straight from a block of draws. A cell takes one, two or three draws; which, and what they
/// mean, is worked out with selects from values already drawn, so no branch waits on a random outcome.
void fillGrassColumn(CellColumn& column, const RowTable& rows, float airMax, BlockDraws& draws) {
    std::uint8_t* const cells = column.data();
    const RowRules* const rules = rows.data();
    std::size_t y = FIRST_DRAWN_ROW;
    while (y < column.size()) {
        // Locals only inside the run: a store of a cell may alias anything, a local never.
        const float* const u = draws.window();
        const std::size_t last = draws.available() - BlockDraws::LOOKAHEAD;
        std::size_t j = 0;
        for (; y < column.size() && j <= last; ++y) {
            const RowRules& row = rules[y];
            const GrassPicks& picks = *row.grassObstacles;
            // From 0 a draw is max * u exactly, never above max: no clamp needed.
            const float r = 101.f * u[j];
            const unsigned diamond = r <= DIAMOND_MAX;
            const unsigned air = (r <= airMax) & (diamond ^ 1u);
            const unsigned mineral = (r <= row.mineralMax) & ((diamond | air) ^ 1u);
            const unsigned obstacle =
                (r < GROUND_MIN) & ((diamond | air | mineral) ^ 1u) & unsigned(picks.drawMax != 0);

            // The next draw read both ways at once: a mineral's treasure draw and an obstacle's kind draw.
            // A treasure is a whole 0, so any draw of 1 or more goes on to the mineral.
            const unsigned mineralAgain = mineral & unsigned(row.treasureDrawMax * u[j + 1] >= 1.f);
            const int kindDraw = std::clamp(platform::truncToInt(picks.drawMax * u[j + 1]), 0, 19);
            const unsigned obstacleAgain = obstacle & ((picks.drawsAgain >> kindDraw) & 1u);
            const Pick& pick = picks.byDraw[std::size_t(kindDraw)];
            const int mineralDraw =
                platform::truncToInt(BlockDraws::scaled(u[j + 2], row.minerals.lo, row.minerals.hi));
            const int pickDraw = platform::truncToInt(pick.drawMax * u[j + 2]);

            const std::uint8_t settled = diamond
                                             ? cell(MineralType::mineral_coins)
                                             : (air ? cell(MineralType::mineralNone) : cell(MineralType::mineralField));
            const std::uint8_t codes[] = {
                settled,
                row.treasure,
                static_cast<std::uint8_t>(mineralDraw),
                cell(pick.low),
                cell(pickDraw <= pick.lastLow ? pick.low : pick.high),
            };
            cells[y] = codes[mineral * (1 + mineralAgain) + obstacle * (3 + obstacleAgain)];
            j += 1 + mineral + obstacle + mineralAgain + obstacleAgain;
        }
        draws.advance(j);
    }
}

template <bool Grass, class D>
void fillColumn(CellColumn& column, int x, const RowTable& rows, float airMax, D& draws) {
    for (int y = 0; y < FIRST_DRAWN_ROW; ++y) column[static_cast<std::size_t>(y)] = *fixedGeneratedCell(x, y);
    if constexpr (Grass && std::is_same_v<D, BlockDraws>)
        fillGrassColumn(column, rows, airMax, draws);
    else
        for (std::size_t y = FIRST_DRAWN_ROW; y < column.size(); ++y)
            column[y] = drawnCell<Grass>(rows[y], airMax, draws);
}

/// The whole map, column by column, top to bottom: the draws come in the order of the one-cell functions, so
/// every cell is the one they would give. The draw source is a template so that a concrete one is called directly.
template <class D>
WorldCells generate(bool isLoading, int worldID, D& draws) {
    KVOLogController::logi("===== Generate new world ======");
    const bool grass = worldID == WorldGenerator::WORLD_GRASS;
    const RowTable& rows = rowsFor(
        grass ? WorldGenerator::WORLD_GRASS
              : (worldID == WorldGenerator::WORLD_ICE ? WorldGenerator::WORLD_ICE : WorldGenerator::WORLD_CLOUD));
    // While loading no air is drawn: a threshold below every draw.
    const float airMax = isLoading ? -1.f : (grass ? GRASS_CELLS : ICE_CELLS).airMax;
    WorldCells world(WorldLogic::WORLD_WIDTH);
    for (int x = 0; x < WorldLogic::WORLD_WIDTH; ++x) {
        auto& column = world[static_cast<std::size_t>(x)].emplace(static_cast<std::size_t>(WorldLogic::WORLD_HEIGHT));
        if (grass)
            fillColumn<true>(column, x, rows, airMax, draws);
        else
            fillColumn<false>(column, x, rows, airMax, draws);
    }
    return world;
}

} // namespace

WorldCells WorldGenerator::createWorld(bool isLoading, int worldID) {
    return createWorld(isLoading, worldID, platform::Random::shared());
}

WorldCells WorldGenerator::createWorld(bool isLoading, int worldID, platform::Random& random) {
    BlockDraws draws{random};
    WorldCells world = generate(isLoading, worldID, draws);
    draws.finish();
    return world;
}

WorldCells WorldGenerator::randomizeMap(bool isLoading, int worldID, Draws& draws) {
    return generate(isLoading, worldID, draws);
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

/*
 * Builds a new game inside a save slot's record, and repairs, updates and checks the record once
 * it is in use. A restart lays down the world, the bases and the level-zero values;
 * recheckStatistics later derives several of those values again from the stored part levels. Quick
 * slots and statistics are reached through helpers that first replace a missing or wrongly sized
 * array. Changes to single cells go through setCell, which also marks the row for the save store.
 * findPlayProblem changes nothing and names the first reason why the record cannot be played.
 */
#include "game/state/GameSaveData.h"

#include "framework/logging/KVOConst.h"
#include "framework/logging/KVOLogController.h"
#include "game/state/Config.h"
#include "game/state/saves/WorldPartsState.h"
#include "game/world/cells/MineralType.h"
#include "game/world/cells/WorldGenerator.h"
#include "game/world/cells/WorldLogic.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

constexpr std::size_t BASES = 7;
constexpr std::size_t PARTS_WITH_LEVELS = 10;
constexpr std::size_t DIALOG_MARKS = 100;
constexpr std::size_t FOUND_COUNTS = 50;
constexpr std::size_t BARS = 2;
constexpr int BASE_MARGIN_X = 10;
constexpr std::int16_t CHEAT_COUNT = 200;
constexpr std::int16_t START_MED_KITS = 1;
constexpr std::int64_t START_MONEY = 1000;
constexpr float START_LIFE = 70;
constexpr float START_FUEL = 5;
constexpr int WORLD_COUNT = 3;
constexpr int MAX_PART_LEVEL = 9;

// Columns 3 to 6 on the last two rows of a 10,000-row world, eight cells in all.
constexpr std::array BOSS_ENTRANCE_COLUMNS{3, 4, 5, 6};
constexpr std::array BOSS_ENTRANCE_ROWS{9999, 9998};

// A null array counts as too short, while one longer than needed passes.
template <class T>
bool tooShort(const NullableArray<T>& array, std::size_t length) {
    return !array || array->size() < length;
}

} // namespace

void GameSaveData::restartGame(int forWorldID) { restartGame(forWorldID, platform::Random::shared()); }

void GameSaveData::restartGame(int forWorldID, platform::Random& random) {
    restartGame(forWorldID, random, KVOConst::isCheatBuild);
}

// Both shorter overloads end here. The world type is narrowed to eight bits without a range check,
// so an id of 3 is stored as it is and only findPlayProblem rejects it. The world is drawn before
// the bases from the same generator, so swapping the two would change the result for a given
// random sequence.
void GameSaveData::restartGame(int forWorldID, platform::Random& random, bool cheatBuild) {
    KVOLogController::logi("Restarting game for world: " + std::to_string(forWorldID));
    worldTypeID = static_cast<std::uint8_t>(forWorldID);
    isTutorial = false;
    replaceWorld(WorldGenerator::createWorld(false, worldTypeID, random));
    randomBases(random);

    activePositionX = 74;
    activePositionY = 1.21f;
    activeProgressBars = std::vector<float>{START_LIFE, START_FUEL};
    // Index 0 of each curve is the value for part level 0, here and in the assignments below. They
    // have to agree with activePartsLevels, which is filled with zeros further down.
    maxProgressBars = std::vector<float>{Config::MAX_LIFE[0], Config::MAX_FUEL[0]};
    activeHeight = totalHeight = activeScore = 0;
    activeMoney = totalMoney = START_MONEY;
    isBossDead = 0;

    activeExplosionPower = Config::MAX_EXPLOSION_POWER[0];
    activeSellMoneyBonus = Config::MAX_BETTER_PRICES_FOR_SELL[0];
    activeItemCostBonus = Config::MAX_LOWER_PRICE_FOR_ITEMS[0];
    activeWaitingTime = Config::MAX_LOWER_WAITING_ITEM_TIME[0];
    activeLawaResistancePercent = Config::MAX_LAWA_RESISTANCE[0];
    activeGasRersistancePercent = Config::MAX_GAS_RESISTANCE[0];
    activeShieldPercent = Config::MAX_ARMOR[0];
    activeMaxMineralsNumber = static_cast<std::int16_t>(Config::MAX_LOAD_ITEMS[0]);
    activeMaxVelX = Config::MAX_SPEED_X[0];
    activeMaxVelY = Config::MAX_SPEED_Y[0];
    activeDiggSpeed = Config::MAX_DIGG_SPEED[0];

    activeMinerals = std::vector<std::int16_t>(Config::MINERAL_COST.size());
    activeAction = std::vector<std::int16_t>(Config::ACTION_COST.size());
    (*activeAction)[0] = START_MED_KITS;
    activePartsLevels = std::vector<std::uint8_t>(PARTS_WITH_LEVELS);
    activeDialogs = std::vector<std::uint8_t>(DIALOG_MARKS);
    activeButtonActions = std::vector<std::uint8_t>(QUICK_SLOTS, EMPTY_QUICK_SLOT);
    activeTotalMinerals = std::vector<std::int16_t>(FOUND_COUNTS);

    missionDictionary.reset();
    // Existing totals are zeroed in place. A null array stays null until checkTotalStats creates
    // it on first use.
    if (activeTotalStats) std::ranges::fill(*activeTotalStats, 0);

    // This has to come last, because it overrides the money and the item counts set above.
    // totalMoney keeps the starting 1000.
    if (cheatBuild) {
        activeMoney = 0;
        std::ranges::fill(*activeAction, CHEAT_COUNT);
        std::ranges::fill(*activeMinerals, CHEAT_COUNT);
    }
}

void GameSaveData::randomBases() { randomBases(platform::Random::shared()); }

// emplace drops the old positions first, so a repeated call still leaves exactly seven. Base k
// takes its row bounds from entries 2k and 2k + 1: base 2 reads entries 4 and 5, which are 1200
// and 1850. The ranges do not overlap, so a higher index is always a deeper base.
void GameSaveData::randomBases(platform::Random& random) {
    auto& bases = basePosition.emplace();
    activeBaseBuilded = std::vector<bool>(BASES, false);
    for (std::size_t k = 0; k < BASES; ++k) {
        const int y = random.range(basePosRange[2 * k], basePosRange[2 * k + 1]);
        const int x = random.range(BASE_MARGIN_X, Config::MAX_WORLD_X - BASE_MARGIN_X);
        bases.push_back({x, y});
    }
}

void GameSaveData::recheckStatistics() {
    // Each step reads one part's level; a missing level or one beyond its curve stops the recomputation,
    // keeping what was set before it.
    auto curve = [this](std::size_t part, std::span<const float> table) -> std::optional<float> {
        if (!activePartsLevels || part >= activePartsLevels->size()) return std::nullopt;
        const std::size_t level = (*activePartsLevels)[part];
        if (level >= table.size()) return std::nullopt;
        return table[level];
    };
    auto fail = [] { KVOLogController::loge("Error in recheckStatistics"); };

    // Both values are looked up before either is stored, so the two maxima change together or not
    // at all. The current life and fuel are left as they are.
    const auto life = curve(5, Config::MAX_LIFE);
    const auto fuel = curve(1, Config::MAX_FUEL);
    if (!life || !fuel) return fail();
    maxProgressBars = std::vector<float>{*life, *fuel};

    struct Step {
        std::size_t part;
        std::span<const float> table;
        float* target;
    };
    // The order decides what survives a failure. With only nine stored levels, part 9 is missing
    // and the first step fails: the new life and fuel maxima stay, but nothing from here on is
    // updated.
    const Step steps[] = {
        {9, Config::MAX_LOWER_WAITING_ITEM_TIME, &activeWaitingTime},
        {7, Config::MAX_LAWA_RESISTANCE, &activeLawaResistancePercent},
        {8, Config::MAX_GAS_RESISTANCE, &activeGasRersistancePercent},
        {0, Config::MAX_ARMOR, &activeShieldPercent},
    };
    for (const auto& step : steps) {
        const auto value = curve(step.part, step.table);
        if (!value) return fail();
        *step.target = *value;
    }

    // The levels are dereferenced without a null check because the curve lookups above have
    // already returned values, which they cannot do for a null array.
    const auto capacityLevel =
        activePartsLevels->size() > 4 ? std::optional<std::size_t>((*activePartsLevels)[4]) : std::nullopt;
    if (!capacityLevel || *capacityLevel >= Config::MAX_LOAD_ITEMS.size()) return fail();
    activeMaxMineralsNumber = static_cast<std::int16_t>(Config::MAX_LOAD_ITEMS[*capacityLevel]);

    const auto dig = curve(3, Config::MAX_DIGG_SPEED);
    if (!dig) return fail();
    activeDiggSpeed = *dig;
}

// An array of the wrong length is replaced as a whole, so its assignments are lost and all three
// slots become empty.
std::vector<std::uint8_t>& GameSaveData::quickSlots() {
    if (!activeButtonActions || activeButtonActions->size() != QUICK_SLOTS)
        activeButtonActions = std::vector<std::uint8_t>(QUICK_SLOTS, EMPTY_QUICK_SLOT);
    return *activeButtonActions;
}

// The result 255 stands for an empty slot and also for a position outside 0 to 2.
int GameSaveData::getActionIdForPos(int position) {
    auto& slots = quickSlots();
    if (position < 0 || std::size_t(position) >= slots.size()) return EMPTY_QUICK_SLOT;
    return slots[std::size_t(position)];
}

// Whichever quickSlots call runs first does the repair and the other finds the size correct, so
// both iterators belong to the same vector.
bool GameSaveData::checkIfIsActive(ActionButtonType buttonType) {
    return std::ranges::find(quickSlots(), static_cast<std::uint8_t>(buttonType)) != quickSlots().end();
}

// Takes the first empty slot: 2, 255, 255 becomes 2, 4, 255 for button value 4. It does not look
// whether the button is already held; checkIfIsActive answers that. False means all slots are
// taken.
bool GameSaveData::setActionAsActive(ActionButtonType buttonType) {
    auto& slots = quickSlots();
    auto empty = std::ranges::find(slots, EMPTY_QUICK_SLOT);
    if (empty == slots.end()) return false;
    *empty = static_cast<std::uint8_t>(buttonType);
    return true;
}

// Frees the first slot holding the button and does not shift the others, so they keep their
// positions.
bool GameSaveData::setActionAsInActive(ActionButtonType buttonType) {
    auto& slots = quickSlots();
    auto held = std::ranges::find(slots, static_cast<std::uint8_t>(buttonType));
    if (held == slots.end()) return false;
    *held = EMPTY_QUICK_SLOT;
    return true;
}

// A size other than 50 discards the old counts and starts again from zeros.
void GameSaveData::checkTotalStats() {
    if (!activeTotalStats || activeTotalStats->size() != STATS_SIZE)
        activeTotalStats = std::vector<std::int64_t>(STATS_SIZE);
}

void GameSaveData::increment(int id, bool withMinus) { incrementBy(id, 1, withMinus); }

// With withMinus, ids 39 to 88 map to entries 0 to 49, and any other id is ignored. Without it the
// id is the entry itself, so entry 5 is read back through getStatsFor(44).
void GameSaveData::incrementBy(int id, int howMany, bool withMinus) {
    checkTotalStats();
    const int index = withMinus ? id - STATS_ID_OFFSET : id;
    if (index < 0 || std::size_t(index) >= STATS_SIZE) return;
    (*activeTotalStats)[std::size_t(index)] += howMany;
}

// Returns -1 for an id outside 39 to 88, which keeps it apart from a count of zero. It may create
// the array, so it is not const.
std::int64_t GameSaveData::getStatsFor(int id) {
    checkTotalStats();
    const int index = id - STATS_ID_OFFSET;
    if (index < 0 || std::size_t(index) >= STATS_SIZE) return -1;
    return (*activeTotalStats)[std::size_t(index)];
}

void GameSaveData::replaceWorld(WorldCells world) {
    activeFieldArray = std::move(world);
    // The new world may have been allocated where an earlier one lay, so its address says nothing: the part
    // flags no longer describe it and the store starts a new world id for it.
    if (worldParts) worldParts->world = nullptr;
}

// Without attached bookkeeping there is nothing to mark and the call does nothing.
void GameSaveData::markFieldChanged(int y) {
    if (worldParts) worldParts->markRow(y);
}

// Nothing is checked here: the caller must already know that the world, the column and the row
// exist. Writing a cell directly would leave its row unmarked for the store.
void GameSaveData::setCell(std::size_t x, std::size_t y, std::uint8_t value) {
    (*(*activeFieldArray)[x])[y] = value;
    markFieldChanged(static_cast<int>(y));
}

void GameSaveData::finishInterruptedDigs() {
    if (!activeFieldArray) return;
    for (std::size_t x = 0; x < activeFieldArray->size(); ++x) {
        const auto& column = (*activeFieldArray)[x];
        if (!column) continue;
        for (std::size_t y = 0; y < column->size(); ++y)
            if ((*column)[y] == toCell(MineralType::mineralNoneDigging))
                setCell(x, y, toCell(MineralType::mineralNone));
    }
}

// Coordinates outside the world and null columns are ignored. Air and ground return before the
// write, so their rows are not marked as changed. A cell still marked as being dug is neither, and
// would turn into ground here rather than air.
void GameSaveData::updateField(int xx, int yy) {
    if (!activeFieldArray || xx < 0 || yy < 0 || std::size_t(xx) >= activeFieldArray->size()) return;
    const auto& column = (*activeFieldArray)[std::size_t(xx)];
    if (!column || std::size_t(yy) >= column->size()) return;
    const auto current = (*column)[std::size_t(yy)];
    if (current == toCell(MineralType::mineralNone) || current == toCell(MineralType::mineralField)) return;
    setCell(std::size_t(xx), std::size_t(yy), toCell(MineralType::mineralField));
}

void GameSaveData::checkFieldsForBoss() {
    for (int y : BOSS_ENTRANCE_ROWS)
        for (int x : BOSS_ENTRANCE_COLUMNS) updateField(x, y);
}

// The checks build on each other: the level loop near the end dereferences activePartsLevels,
// which the array table has by then proved present.
std::optional<std::string> GameSaveData::findPlayProblem() const {
    if (!activeFieldArray || activeFieldArray->size() != std::size_t(Config::MAX_WORLD_X))
        return "the world does not have " + std::to_string(Config::MAX_WORLD_X) + " columns";
    for (const auto& column : *activeFieldArray)
        if (!column || column->size() != std::size_t(Config::MAX_WORLD_Y))
            return "a world column does not have " + std::to_string(Config::MAX_WORLD_Y) + " rows";

    // The quick slots and the statistics are not listed because their helpers rebuild them on use.
    const std::pair<const char*, bool> arrays[] = {
        {"activeAction", tooShort(activeAction, Config::ACTION_COST.size())},
        {"activeMinerals", tooShort(activeMinerals, Config::MINERAL_COST.size())},
        {"activePartsLevels", tooShort(activePartsLevels, PARTS_WITH_LEVELS)},
        {"activeProgressBars", tooShort(activeProgressBars, BARS)},
        {"maxProgressBars", tooShort(maxProgressBars, BARS)},
        {"activeDialogs", tooShort(activeDialogs, DIALOG_MARKS)},
        {"activeBaseBuilded", tooShort(activeBaseBuilded, BASES)},
        {"basePosition", tooShort(basePosition, BASES)},
        {"activeTotalMinerals", tooShort(activeTotalMinerals, FOUND_COUNTS)},
    };
    for (const auto& [name, isShort] : arrays)
        if (isShort) return std::string(name) + " is missing or short";

    if (worldTypeID >= WORLD_COUNT) return "unknown world " + std::to_string(worldTypeID);
    // Level 9 still passes and 10 is refused. Entries past the tenth are checked too.
    for (auto level : *activePartsLevels)
        if (level > MAX_PART_LEVEL) return "a part level beyond " + std::to_string(MAX_PART_LEVEL);
    if (!std::isfinite(activePositionX) || !std::isfinite(activePositionY)) return "the position is not finite";
    return std::nullopt;
}

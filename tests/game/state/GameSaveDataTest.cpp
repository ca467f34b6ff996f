/*
 * Checks GameSaveData, the state of a save slot, from its constructor values through a new game to
 * the repairs it makes and the test that decides whether a slot can be played. Tests that need a
 * full world share one seeded game and take a copy before changing it. Cell tests use a lighter
 * world of plain ground, so a changed cell can be followed to the mark of its 500-row part.
 * Several tests plant wrong sizes or absent values first, because the slot must replace, ignore or
 * report them without failing.
 */
#include "game/state/GameSaveData.h"

#include "framework/logging/KVOConst.h"
#include "game/state/Config.h"
#include "game/state/saves/WorldPartsState.h"
#include "game/world/cells/MineralType.h"
#include "game/world/cells/WorldLogic.h"
#include "platform/core/Random.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numeric>

namespace {

/// A new game of world 1, generated once from a seeded generator.
const GameSaveData& newIceGame() {
    // The static is filled on the first call and then reused, so the costly world is generated
    // once. Callers that modify the game write `auto save = newIceGame()`, which copies it.
    static const GameSaveData game = [] {
        platform::Random random;
        // Seeding comes before restartGame so that the random world and base positions repeat from
        // run to run.
        random.seed(11);
        GameSaveData save;
        save.restartGame(1, random);
        return save;
    }();
    return game;
}

/// A small world of plain ground with tracked parts, to watch row marks.
GameSaveData smallWorld(int rows) {
    GameSaveData save;
    save.activeFieldArray =
        WorldCells(WorldLogic::WORLD_WIDTH, CellColumn(std::size_t(rows), toCell(MineralType::mineralField)));
    save.worldParts = std::make_shared<WorldPartsState>();
    // One mark stands for 500 rows, rounded up so a partial last part still gets one: 10000 rows
    // give 10499 / 500 = 20 marks, 1000 rows give 2.
    save.worldParts->changed.assign(std::size_t((rows + 499) / 500), false);
    return save;
}

// Cells are stored by column, then row. Both the world and the column can be absent and neither is
// checked here, so the caller must know that they exist.
std::uint8_t& cellAt(GameSaveData& save, int x, int y) {
    return (*(*save.activeFieldArray)[std::size_t(x)])[std::size_t(y)];
}

TEST(GameSaveData, ConstructorValues) {
    GameSaveData save;
    EXPECT_FALSE(save.activeFieldArray);
    EXPECT_FALSE(save.activePartsLevels);
    EXPECT_EQ(save.activePositionX, 74);
    EXPECT_EQ(save.activePositionY, 1.21f);
    EXPECT_EQ(save.activeAction->size(), 6u);
    EXPECT_EQ(save.activeMinerals->size(), 29u);
    // The list is compared without being dereferenced, so an absent list fails the check instead
    // of being read. 255 marks an empty quick slot.
    EXPECT_EQ(save.activeButtonActions, (std::vector<std::uint8_t>{255, 255, 255}));
    EXPECT_TRUE(save.missionDictionary && save.missionDictionary->empty());
    EXPECT_FALSE(save.isSafeToPlay()) << "an empty slot has no world";
}

TEST(GameSaveData, NewGame) {
    const auto& game = newIceGame();
    EXPECT_EQ(game.worldTypeID, 1);
    EXPECT_EQ(*game.activeProgressBars, (std::vector<float>{70, 5}));
    EXPECT_EQ(*game.maxProgressBars, (std::vector<float>{100, 10}));
    EXPECT_EQ(game.activeMoney, 1000);
    EXPECT_EQ(game.totalMoney, 1000);
    EXPECT_EQ(*game.activeAction, (std::vector<std::int16_t>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(*game.activeButtonActions, (std::vector<std::uint8_t>{255, 255, 255}));
    EXPECT_EQ(game.activeMaxMineralsNumber, 10);
    EXPECT_EQ(game.activeDiggSpeed, 1.5f);
    EXPECT_EQ(game.activeWaitingTime, 4);
    EXPECT_EQ(game.activeMaxVelX, 7);
    EXPECT_EQ(game.activeMaxVelY, 8);
    EXPECT_EQ(*game.activePartsLevels, std::vector<std::uint8_t>(10));
    // A restart leaves the dictionary absent, where the constructor makes an empty one; the
    // playability check below accepts that.
    EXPECT_FALSE(game.missionDictionary);
    EXPECT_EQ(game.isBossDead, 0);
    EXPECT_TRUE(game.isSafeToPlay()) << game.findPlayProblem().value_or("");

    // The loop below reads seven positions, so a wrong count has to end the test here.
    ASSERT_EQ(game.basePosition->size(), 7u);
    EXPECT_EQ(*game.activeBaseBuilded, std::vector<bool>(7, false));
    for (std::size_t k = 0; k < 7; ++k) {
        const auto [x, y] = (*game.basePosition)[k];
        EXPECT_GE(x, 10);
        EXPECT_LT(x, 90);
        // The ranges lie in pairs of an inclusive lower and an exclusive upper row: base 3 uses
        // entries 6 and 7.
        EXPECT_GE(y, GameSaveData::basePosRange[2 * k]);
        EXPECT_LT(y, GameSaveData::basePosRange[2 * k + 1]);
    }
}

TEST(GameSaveData, NewGameZeroesStatisticsAndCheatsOnlyWithTheCheatSwitch) {
    platform::Random random;
    random.seed(1);
    GameSaveData save;
    save.restartGame(0, random);
    EXPECT_EQ(save.activeMoney, 1000);
    (*save.activeTotalStats)[3] = 9;
    // The switch is global, so it is turned off again right after the restart to keep it from
    // reaching other tests.
    KVOConst::isCheatBuild = true;
    save.restartGame(0, random);
    KVOConst::isCheatBuild = false;
    // The 9 planted at index 3 before the second restart must be gone.
    EXPECT_EQ(*save.activeTotalStats, std::vector<std::int64_t>(50));
    EXPECT_EQ(save.activeMoney, 0);
    EXPECT_EQ(save.totalMoney, 1000);
    EXPECT_EQ(*save.activeAction, std::vector<std::int16_t>(6, 200));
    EXPECT_EQ(*save.activeMinerals, std::vector<std::int16_t>(29, 200));
}

TEST(GameSaveData, RecheckStatisticsFollowsThePartLevels) {
    GameSaveData save;
    // Levels 1 to 8 occur once each, so an expected table entry tells which part was read:
    // MAX_LIFE[7] comes from index 5 and MAX_FUEL[3] from index 1.
    save.activePartsLevels = std::vector<std::uint8_t>{2, 3, 4, 5, 6, 7, 8, 9, 1, 9};
    // These stored values must survive the recheck, which replaces the bars' capacities but not
    // their current fill.
    save.activeMaxVelX = 1;
    save.activeExplosionPower = 1;
    save.activeProgressBars = std::vector<float>{3, 4};
    save.recheckStatistics();
    EXPECT_EQ(*save.maxProgressBars, (std::vector<float>{Config::MAX_LIFE[7], Config::MAX_FUEL[3]}));
    EXPECT_EQ(save.activeWaitingTime, 0.3f);
    EXPECT_EQ(save.activeLawaResistancePercent, Config::MAX_LAWA_RESISTANCE[9]);
    EXPECT_EQ(save.activeGasRersistancePercent, Config::MAX_GAS_RESISTANCE[1]);
    EXPECT_EQ(save.activeShieldPercent, Config::MAX_ARMOR[2]);
    EXPECT_EQ(save.activeMaxMineralsNumber, Config::MAX_LOAD_ITEMS[6]);
    EXPECT_EQ(save.activeDiggSpeed, Config::MAX_DIGG_SPEED[5]);
    EXPECT_EQ(save.activeMaxVelX, 1) << "the engine keeps its stored value";
    EXPECT_EQ(save.activeExplosionPower, 1);
    EXPECT_EQ(*save.activeProgressBars, (std::vector<float>{3, 4}));
}

TEST(GameSaveData, RecheckStatisticsStopsAtAMissingLevel) {
    testing_support::ExpectLog expect("Error in recheckStatistics");
    GameSaveData save;
    // With eight levels, indexes 8 and 9 do not exist. The failure is logged and does not leave
    // recheckStatistics as an exception, and what was set before it is not rolled back.
    save.activePartsLevels = std::vector<std::uint8_t>{1, 1, 1, 1, 1, 1, 1, 1};
    save.recheckStatistics();
    EXPECT_EQ(*save.maxProgressBars, (std::vector<float>{120, 15})) << "set before the failure";
    EXPECT_EQ(save.activeWaitingTime, 0) << "level 9 is missing";
    EXPECT_EQ(save.activeDiggSpeed, 0);

    save.activePartsLevels.reset();
    // Recognisable capacities show that a recheck without any levels leaves them alone.
    save.maxProgressBars = std::vector<float>{1, 2};
    save.recheckStatistics();
    EXPECT_EQ(*save.maxProgressBars, (std::vector<float>{1, 2}));
}

TEST(GameSaveData, QuickSlots) {
    GameSaveData save;
    // Positions run from 0 to 2; those outside answer 255, the same as an empty slot.
    EXPECT_EQ(save.getActionIdForPos(3), 255);
    EXPECT_EQ(save.getActionIdForPos(-1), 255);
    // A list of the wrong length is replaced by three empty slots on access, so the 1 at position
    // 0 is lost.
    save.activeButtonActions = std::vector<std::uint8_t>{1, 2};
    EXPECT_EQ(save.getActionIdForPos(0), 255);
    EXPECT_EQ(save.activeButtonActions, (std::vector<std::uint8_t>{255, 255, 255}));

    EXPECT_TRUE(save.setActionAsActive(ActionButtonType::Fuel));
    EXPECT_TRUE(save.setActionAsActive(ActionButtonType::BombHuge));
    EXPECT_TRUE(save.setActionAsActive(ActionButtonType::MetalHolder));
    EXPECT_FALSE(save.setActionAsActive(ActionButtonType::Teleport));
    EXPECT_EQ(save.activeButtonActions, (std::vector<std::uint8_t>{1, 4, 6}));
    EXPECT_TRUE(save.checkIfIsActive(ActionButtonType::BombHuge));
    EXPECT_FALSE(save.checkIfIsActive(ActionButtonType::Teleport));

    // Removal empties the middle slot without shifting its neighbours, and a second removal finds
    // nothing to remove. MedKit then takes that gap; its id is 0, which is why 0 cannot mean
    // empty.
    EXPECT_TRUE(save.setActionAsInActive(ActionButtonType::BombHuge));
    EXPECT_FALSE(save.setActionAsInActive(ActionButtonType::BombHuge));
    EXPECT_EQ(save.getActionIdForPos(1), 255);
    EXPECT_TRUE(save.setActionAsActive(ActionButtonType::MedKit));
    EXPECT_EQ(save.getActionIdForPos(1), 0) << "the first empty slot is filled";
}

TEST(GameSaveData, Statistics) {
    GameSaveData save;
    // With the flag set, 39 is subtracted from the id: 40 counts at index 1 and 42 at index 3. Ids
    // 89 and 38 would give 50 and -1, outside the 50 entries, and are ignored.
    save.incrementBy(40, 1, true);
    save.incrementBy(42, 250, true);
    save.increment(42, true);
    save.incrementBy(89, 1, true);
    save.incrementBy(38, 1, true);
    save.incrementBy(7, 5, false);
    EXPECT_EQ((*save.activeTotalStats)[1], 1);
    EXPECT_EQ(save.getStatsFor(42), 251);
    EXPECT_EQ(save.getStatsFor(46), 5) << "without the offset the id is the index";
    EXPECT_EQ(save.getStatsFor(30), -1);
    EXPECT_EQ(save.getStatsFor(89), -1);
    // The sum 1 + 251 + 5 = 257 proves that the ignored ids did not land in some other entry.
    EXPECT_EQ(std::accumulate(save.activeTotalStats->begin(), save.activeTotalStats->end(), std::int64_t(0)), 257);

    // A list of 40 entries is replaced by 50 zeros, even when the access is a read, so the sevens
    // are dropped.
    save.activeTotalStats = std::vector<std::int64_t>(40, 7);
    EXPECT_EQ(save.getStatsFor(40), 0);
    EXPECT_EQ(save.activeTotalStats, std::vector<std::int64_t>(50));
    save.activeTotalStats.reset();
    save.increment(39, true);
    EXPECT_EQ(save.getStatsFor(39), 1);
}

TEST(GameSaveData, InterruptedDigsBecomeAirAndMarkTheirParts) {
    auto save = smallWorld(10000);
    cellAt(save, 4, 10) = toCell(MineralType::mineralNoneDigging);
    cellAt(save, 70, 600) = toCell(MineralType::mineralNoneDigging);
    save.finishInterruptedDigs();
    EXPECT_EQ(cellAt(save, 4, 10), toCell(MineralType::mineralNone));
    EXPECT_EQ(cellAt(save, 70, 600), toCell(MineralType::mineralNone));
    std::vector<bool> expected(20, false);
    // Row 10 lies in part 10 / 500 = 0 and row 600 in part 1; the other 18 marks must stay clear.
    expected[0] = expected[1] = true;
    EXPECT_EQ(save.worldParts->changed, expected);
}

TEST(GameSaveData, UpdateFieldMakesGroundOfAnythingButAirAndGround) {
    auto save = smallWorld(10000);
    cellAt(save, 5, 9999) = toCell(MineralType::mineralImmortal);
    cellAt(save, 6, 9999) = toCell(MineralType::mineralNone);
    save.updateField(5, 9999);
    save.updateField(6, 9999);
    EXPECT_EQ(cellAt(save, 5, 9999), toCell(MineralType::mineralField));
    EXPECT_EQ(cellAt(save, 6, 9999), toCell(MineralType::mineralNone));
    // Row 9999 is the last one and belongs to part 9999 / 500 = 19.
    EXPECT_TRUE(save.worldParts->changed[19]);

    // Each point lies one step past a different edge of the 100 by 10000 world. These calls, and
    // those on an absent column or world, must simply return.
    for (auto [x, y] : {std::pair{-1, 5}, {100, 5}, {5, -1}, {5, 10000}}) save.updateField(x, y);
    save.activeFieldArray->at(8).reset();
    save.updateField(8, 5);
    save.activeFieldArray.reset();
    save.updateField(5, 5);
    save.finishInterruptedDigs();
}

TEST(GameSaveData, BossEntranceIsGroundOrAir) {
    auto save = newIceGame();
    // The stone reaches one column past the entrance on both sides, so the checks on columns 2 and
    // 7 catch a repair that is too wide.
    for (int x = 2; x <= 7; ++x)
        for (int y : {9998, 9999}) cellAt(save, x, y) = toCell(MineralType::mineral_stone);
    save.checkFieldsForBoss();
    for (int x = 3; x <= 6; ++x)
        for (int y : {9998, 9999}) EXPECT_EQ(cellAt(save, x, y), toCell(MineralType::mineralField)) << x << "," << y;
    EXPECT_EQ(cellAt(save, 2, 9999), toCell(MineralType::mineral_stone));
    EXPECT_EQ(cellAt(save, 7, 9998), toCell(MineralType::mineral_stone));
    // Row 10000 is just below the last stored row, and readField answers air there for this game.
    EXPECT_EQ(WorldLogic::readField(&*save.activeFieldArray, 3, 10000, save.isBossDead), MineralType::mineralNone);
}

TEST(GameSaveData, RowMarksWithoutPartsChangeNothing) {
    auto save = smallWorld(1000);
    save.worldParts.reset();
    save.markFieldChanged(10);
    WorldPartsState parts;
    parts.changed.assign(20, false);
    // Row 10000 would give part 20, one past the last mark, so it has to be ignored like -1.
    for (int y : {-1, 10000}) parts.markRow(y);
    EXPECT_EQ(parts.changed, std::vector<bool>(20, false));
    // Rows 499 and 500 sit on both sides of a part border and must set different marks.
    for (int y : {499, 500, 9999}) parts.markRow(y);
    EXPECT_TRUE(parts.changed[0] && parts.changed[1] && parts.changed[19]);
    EXPECT_EQ(std::count(parts.changed.begin(), parts.changed.end(), true), 3);
}

TEST(GameSaveData, UnplayableSlotsAreDetected) {
    struct Case {
        const char* name;
        std::function<void(GameSaveData&)> damage;
    };
    // Each entry breaks one thing in a playable game, so a refusal can be traced to it. Many lists
    // are cut by a single element to test the exact size required.
    const Case cases[] = {
        {"no world", [](GameSaveData& s) { s.activeFieldArray.reset(); }},
        {"too few columns", [](GameSaveData& s) { s.activeFieldArray->pop_back(); }},
        {"a missing column", [](GameSaveData& s) { (*s.activeFieldArray)[50].reset(); }},
        {"a short column", [](GameSaveData& s) { (*s.activeFieldArray)[50]->pop_back(); }},
        {"no item counts", [](GameSaveData& s) { s.activeAction.reset(); }},
        {"short backpack", [](GameSaveData& s) { s.activeMinerals->resize(28); }},
        {"no part levels", [](GameSaveData& s) { s.activePartsLevels.reset(); }},
        {"one bar", [](GameSaveData& s) { s.activeProgressBars->resize(1); }},
        {"empty capacities", [](GameSaveData& s) { s.maxProgressBars->clear(); }},
        {"short dialog marks", [](GameSaveData& s) { s.activeDialogs->resize(4); }},
        {"no base flags", [](GameSaveData& s) { s.activeBaseBuilded.reset(); }},
        {"no bases", [](GameSaveData& s) { s.basePosition.reset(); }},
        {"short found counts", [](GameSaveData& s) { s.activeTotalMinerals->resize(40); }},
        {"world 3", [](GameSaveData& s) { s.worldTypeID = 3; }},
        {"part level 10", [](GameSaveData& s) { (*s.activePartsLevels)[4] = 10; }},
        {"position NaN", [](GameSaveData& s) { s.activePositionX = std::numeric_limits<float>::quiet_NaN(); }},
        {"position infinite", [](GameSaveData& s) { s.activePositionY = -std::numeric_limits<float>::infinity(); }},
    };
    for (const auto& c : cases) {
        // A new copy for every case keeps the damage from adding up.
        auto save = newIceGame();
        c.damage(save);
        EXPECT_FALSE(save.isSafeToPlay()) << c.name;
    }

    // What the slot repairs by itself on access does not make it unsafe.
    auto repairable = newIceGame();
    repairable.activeButtonActions.reset();
    repairable.activeTotalStats->resize(3);
    repairable.missionDictionary.reset();
    (*repairable.activePartsLevels)[9] = 9;
    // A seventh item count is accepted: a list that is too long does not make the slot unplayable,
    // while one that is too short does.
    repairable.activeAction->push_back(4);
    EXPECT_TRUE(repairable.isSafeToPlay()) << repairable.findPlayProblem().value_or("");
}

} // namespace

/*
 * Checks the game's configuration object and its fixed lookup rules: defaults, prices, name keys,
 * tile classes, the mineral encyclopedia and mission progress. The encyclopedia is one flat list
 * of find counts with 50 places per world, so a mineral's place is its id plus 50 times the world.
 * Mission progress is kept in the save slot that is passed in, not in the configuration. Each test
 * builds its own objects, so none depends on another having run.
 */
#include "game/state/Config.h"

#include "game/state/GameSaveData.h"

#include <gtest/gtest.h>

namespace {

TEST(Config, NewConfigurationDefaults) {
    const Config config;
    EXPECT_EQ(config.activeCoins, 5);
    EXPECT_EQ(config.language, "English");
    EXPECT_EQ(config.prevGameVersion, "1.0.0");
    EXPECT_EQ(config.userID, "");
    // A vector made with a size alone is filled with zeros, so this expects five zero dates.
    EXPECT_EQ(config.saveDate, std::vector<std::int64_t>(5));
    EXPECT_EQ(config.tutorialDialogs, std::vector<bool>(50, false));
    // Tests whether the list exists at all, not whether it is empty; checkWikiMineralsArray() is
    // what creates it.
    EXPECT_FALSE(config.wikiMinerals) << "the encyclopedia is absent until first use";
    EXPECT_EQ(config.showTutorial, 1);
    EXPECT_TRUE(config.isFirstOpen && config.isSound && config.isMusic);
    EXPECT_FALSE(config.isTouchDevice) << "a desktop has no touch screen";
    EXPECT_FALSE(config.isTrackingEnabled());
    EXPECT_FALSE(config.isConsetAllowed());
}

// Stored numbers come from a file and can be anything: those outside the known range, such as 7 or
// -1, must read as Unknown and never as consent.
TEST(Config, StoredStatusesReadBack) {
    EXPECT_EQ(UtilsConset::toConset(0), KVOConset::Unknown);
    EXPECT_EQ(UtilsConset::toConset(1), KVOConset::Allowed);
    EXPECT_EQ(UtilsConset::toConset(2), KVOConset::NotAllowed);
    EXPECT_EQ(UtilsConset::toConset(7), KVOConset::Unknown);
    EXPECT_EQ(UtilsConset::toConset(-1), KVOConset::Unknown);
}

// Prices depend on the id and, for some ids, on the world as well. Treasure 3 is worth 15000 in
// world 0 but 12000 in worlds 1 and 2, while treasure 8 is worth the same in worlds 0 and 2. Ids
// without a price give 0 instead of failing.
TEST(Config, TreasureAndMineralPricesByWorld) {
    struct Case {
        int id, world, expected;
    };
    const Case treasures[] = {{8, 0, 55000}, {8, 2, 55000}, {-1, 1, 0},    {0, 0, 2000}, {3, 0, 15000},
                              {3, 1, 12000}, {3, 2, 12000}, {5, 0, 55000}, {6, 1, 45000}};
    for (const auto& c : treasures) EXPECT_EQ(Config::getTreasureValueForMainMenu(c.id, c.world), c.expected);
    // The end of the range differs by world: id 28 still has a price in world 0 and 29 has none,
    // while in world 1 id 20 already gives 0.
    const Case minerals[] = {{20, 1, 0}, {28, 0, 200000}, {19, 2, 70000}, {19, 0, 22000},
                             {0, 1, 50}, {-1, 0, 0},      {29, 0, 0}};
    // Mineral prices are floats. Exact comparison is fine here because whole numbers of this size
    // have an exact float value.
    for (const auto& c : minerals) EXPECT_EQ(Config::getMineralValueForMainMenu(c.id, c.world), float(c.expected));
}

// The number in the key is not simply the world's: world 0 uses the achievement texts, world 1
// uses keys that say world_0 and world 2 uses keys that say world_2. The keys must match the
// localization entries letter by letter.
TEST(Config, MineralNameKeys) {
    EXPECT_EQ(Config::getMineralNameKey(3, 0), "achievement_new_mineral_3");
    EXPECT_EQ(Config::getMineralNameKey(3, 1), "world_0_mineral_3");
    EXPECT_EQ(Config::getMineralNameKey(12, 2), "world_2_mineral_12");
}

TEST(Config, TileBehaviourByCellCode) {
    EXPECT_EQ(Config::fieldComponentFor(MineralType::MineralExplosion), FieldComponentClass::ExplosionComponent);
    EXPECT_EQ(Config::fieldComponentFor(MineralType::MineralExplosion2), FieldComponentClass::SmallExplosionComponent);
    EXPECT_EQ(Config::fieldComponentFor(MineralType::mineral_stone_2), FieldComponentClass::StoneComponent);
    EXPECT_EQ(Config::fieldComponentFor(MineralType::mineral_gas_1), FieldComponentClass::GasComponent);
    EXPECT_EQ(Config::fieldComponentFor(MineralType::mineralImmortal), FieldComponentClass::ImmortalBaseComponent);
    EXPECT_EQ(Config::fieldComponentFor(MineralType::mineral_thunder), FieldComponentClass::ThunderComponent);
    // An ordinary mineral and an empty cell have no special behaviour, so the result is an empty
    // optional and not some default class.
    EXPECT_FALSE(Config::fieldComponentFor(MineralType::mineral_0));
    EXPECT_FALSE(Config::fieldComponentFor(MineralType::mineralNone));
}

TEST(Config, TheCurvesHaveTenLevelsAndRise) {
    EXPECT_EQ(Config::MAX_LIFE.size(), 10u);
    EXPECT_EQ(Config::MAX_LOAD_ITEMS.size(), 10u);
    // is_sorted accepts equal neighbours, so a level may repeat the value of the one before but
    // never drop below it.
    EXPECT_TRUE(std::ranges::is_sorted(Config::MAX_DIGG_SPEED));
    // This curve runs the other way: a higher level waits for a shorter time, so its values must
    // not increase.
    EXPECT_TRUE(std::ranges::is_sorted(Config::MAX_LOWER_WAITING_ITEM_TIME, std::greater<>()));
    // Colours are stored as fractions of 1, so a channel of 235 becomes 235 / 255, about 0.92.
    EXPECT_EQ(Config::ACTION_TEXT_COLORS[2], (platform::Color{1, 235.f / 255, 4.f / 255, 1}));
}

// World 1 adds 50 and world 2 adds 100, so mineral 5 lands on 55 and 105. An unknown world such as
// 7 adds nothing and falls back to the place of world 0.
TEST(Config, EncyclopediaIndexByWorld) {
    EXPECT_EQ(Config::updateWikiIDDependsOnWorld(mineralOf(5), 0), 5);
    EXPECT_EQ(Config::updateWikiIDDependsOnWorld(mineralOf(5), 1), 55);
    EXPECT_EQ(Config::updateWikiIDDependsOnWorld(mineralOf(5), 2), 105);
    EXPECT_EQ(Config::updateWikiIDDependsOnWorld(mineralOf(5), 7), 5);
}

TEST(Config, EncyclopediaRepairKeepsOldCounts) {
    Config config;
    // With no list at all the repair creates one of 150 zeros, 50 for each of three worlds.
    config.checkWikiMineralsArray();
    EXPECT_EQ(config.wikiMinerals, std::vector<std::int32_t>(150));

    // A list of 100 covers two worlds only. Its last place, 99, is mineral 49 of world 1 (49 +
    // 50).
    std::vector<std::int32_t> old(100, 0);
    old[99] = 4;
    config.wikiMinerals = old;
    // Place 99 exists and holds 4, yet a list that is not of full length counts as unusable until
    // the repair has run.
    EXPECT_FALSE(config.checkIfMineralWasFoundForMainMenu(49, 1)) << "a short encyclopedia finds nothing";
    config.checkWikiMineralsArray();
    ASSERT_EQ(config.wikiMinerals->size(), 150u);
    // The repair lengthens the list in place: the old count stays at its index and the new places
    // are zero.
    EXPECT_EQ((*config.wikiMinerals)[99], 4);
    EXPECT_EQ((*config.wikiMinerals)[149], 0);
    EXPECT_TRUE(config.checkIfMineralWasFoundForMainMenu(49, 1));
    EXPECT_FALSE(config.checkIfMineralWasFound(mineralOf(49), 0));
}

// Finds the same mineral four times in world 1 and checks what the caller is told each time. The
// first two finds ask for a save, and the second also reports the achievement, numbered by the
// flat index 5 + 50 = 55.
TEST(Config, CountingFinds) {
    Config config;
    struct Step {
        bool wasFoundBefore, saves;
        std::optional<int> achievement;
    };
    const Step steps[] = {
        {false, true, std::nullopt}, {true, true, 55}, {true, false, std::nullopt}, {true, false, std::nullopt}};
    for (const auto& step : steps) {
        const auto count = config.checkWikiMineralForAndSet(mineralOf(5), 1);
        EXPECT_EQ(count.wasFoundBefore, step.wasFoundBefore);
        EXPECT_EQ(count.saveConfig, step.saves);
        EXPECT_EQ(count.achievementIndex, step.achievement);
    }
    // The count goes on rising to 4 even though the third and fourth finds asked for no save.
    EXPECT_EQ((*config.wikiMinerals)[55], 4);
    EXPECT_TRUE(config.checkIfMineralWasFound(mineralOf(5), 1));
    EXPECT_FALSE(config.checkIfMineralWasFound(mineralOf(5), 0));

    config.checkWikiMineralForAndSet(mineralOf(7), 2);
    EXPECT_EQ(config.foundWikiIndices(), (std::vector<int>{55, 107})) << "one find is enough to resend";

    // Mineral 60 in world 2 would be place 160, beyond the 150 of the list. It is reported as
    // already found and not to be saved, so the caller does not celebrate or store it.
    const auto outside = config.checkWikiMineralForAndSet(mineralOf(60), 2);
    EXPECT_TRUE(outside.wasFoundBefore);
    EXPECT_FALSE(outside.saveConfig);
}

TEST(Config, MissionLevels) {
    GameSaveData slot;
    // Removes the map itself, which is a different state from an empty map; the calls below must
    // cope without it.
    slot.missionDictionary.reset();
    EXPECT_FALSE(Config::checkIfMissionIsPassed(slot, missionOf(4), 0));
    EXPECT_EQ(Config::getNextMissionForType(slot, missionOf(4)), 0);
    ASSERT_TRUE(slot.missionDictionary);
    EXPECT_EQ(slot.missionDictionary->find(4), 0) << "a lookup adds the mission";

    struct Case {
        int stored, level;
        bool passed;
    };
    // A level is passed when the stored number is greater than it: 3 passes level 2, 2 does not. A
    // stored 4 passes any level asked for here, even 7.
    const Case cases[] = {{3, 2, true}, {2, 2, false}, {4, 3, true}, {4, 7, true}, {0, 0, false}, {1, 0, true}};
    for (const auto& c : cases) {
        Config::setPassedMissionForType(slot, missionOf(9), c.stored);
        EXPECT_EQ(Config::checkIfMissionIsPassed(slot, missionOf(9), c.level), c.passed) << c.stored << " " << c.level;
    }
    // Reads the number left by the last case above, 1, so reordering the cases changes this
    // result.
    EXPECT_EQ(Config::getNextMissionForType(slot, missionOf(9)), 1);
}

// Missions 0 to 38 must each stand at 4 for the whole to count as passed. Mission 39 is left at 0
// and does not matter, while lowering mission 20 to 3 is enough to undo it.
TEST(Config, AllMissionsPassedIgnoresTheLastId) {
    GameSaveData slot;
    EXPECT_FALSE(Config::checkIfAllMissionsArePassed(slot)) << "an empty map";
    for (int m = 0; m < 39; ++m) Config::setPassedMissionForType(slot, missionOf(m), 4);
    Config::setPassedMissionForType(slot, missionOf(39), 0);
    EXPECT_TRUE(Config::checkIfAllMissionsArePassed(slot));
    Config::setPassedMissionForType(slot, missionOf(20), 3);
    EXPECT_FALSE(Config::checkIfAllMissionsArePassed(slot));
}

} // namespace

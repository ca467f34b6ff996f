/*
 * Checks reading and writing of old save records and the conversion of old slots into the present
 * save format. The first tests turn a configuration or slot into an NRBF record, pass it through
 * bytes and compare what comes back, including records with members removed or damaged. The
 * conversion tests use a fixture with an in-memory file system, where MulverUtils writes slots
 * through the store and reads them again. Absent values matter throughout: an empty optional must
 * come back empty and not as a default.
 */
#include "game/state/saves/LegacyRecords.h"

#include "game/state/Config.h"
#include "game/state/GameSaveData.h"
#include "game/state/saves/GameData.h"
#include "game/state/saves/LegacyConversion.h"
#include "game/state/saves/MulverUtils.h"
#include "game/state/saves/SaveHost.h"
#include "game/state/saves/SaveStore.h"
#include "game/world/cells/WorldGenerator.h"
#include "platform/device/ManualClock.h"
#include "platform/storage/nrbf/NrbfObject.h"

#include "tests/game/state/saves/MemoryFileSystem.h"
#include "tests/game/state/saves/SaveTestSupport.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using platform::NrbfObject;
using platform::NrbfValue;

// Goes through real bytes, so type tags and member order are exercised too. The recovery copy is
// dropped here; a refused record leaves as an exception.
Config readBack(const NrbfValue& value) {
    Config recovery;
    return LegacyRecords::configFromNrbf(LegacyRecords::read(LegacyRecords::write(value)), recovery);
}

/// The stored configuration record without some of its members.
NrbfValue configWithout(std::initializer_list<std::string_view> names) {
    auto value = LegacyRecords::toNrbf(Config());
    // The members are shared with value, so erasing from them here changes the record that is
    // returned.
    auto& members = value.sharedObject()->members;
    std::erase_if(members,
                  [&](const platform::NrbfMember& m) { return std::ranges::find(names, m.name) != names.end(); });
    return value;
}

TEST(LegacyRecords, TheConfigurationKeepsItsTwentyFourMembersInOrder) {
    Config config;
    config.activeCoins = 321;
    config.language.reset();
    config.wikiMinerals = std::vector<std::int32_t>(150, 1);
    config.consetStatus = KVOConset::Allowed;
    const auto value = LegacyRecords::toNrbf(config);
    std::vector<std::string> names;
    for (const auto& member : value.object()->members) names.push_back(member.name);
    // The list fixes both the stored names and their order. Some differ from the fields in code:
    // trackingStatus is stored as trg1 and consetStatus as cns1.
    EXPECT_EQ(names, (std::vector<std::string>{"activeCoins",
                                               "totalCoins",
                                               "isSound",
                                               "isMusic",
                                               "language",
                                               "highscore",
                                               "timeplaying",
                                               "maxMoney",
                                               "undergroundDistance",
                                               "isFullVersionBought",
                                               "rewardLastTime",
                                               "rateAppLastTime",
                                               "wasRateClickedOk",
                                               "versionConfig",
                                               "showTutorial",
                                               "isFirstOpen",
                                               "tutorialDialogs",
                                               "wikiMinerals",
                                               "saveDate",
                                               "purchases",
                                               "userID",
                                               "prevGameVersion",
                                               "trg1",
                                               "cns1"}));
    // A language that is not set keeps its place in the record, typed as a plain object, and is
    // read back as absent.
    EXPECT_EQ(value.object()->find("language")->type, platform::NrbfMemberType::object());

    const Config back = readBack(value);
    EXPECT_EQ(back.activeCoins, 321);
    EXPECT_FALSE(back.language);
    EXPECT_EQ(back.wikiMinerals, config.wikiMinerals);
    EXPECT_EQ(back.consetStatus, KVOConset::Allowed);
}

TEST(LegacyRecords, OptionalConfigurationMembersFallBack) {
    const Config bare = readBack(configWithout({"purchases", "trg1", "cns1", "userID", "prevGameVersion"}));
    EXPECT_EQ(bare.purchases, 0);
    EXPECT_EQ(bare.trackingStatus, KVOConset::Unknown);
    EXPECT_EQ(bare.userID, "");
    EXPECT_EQ(bare.prevGameVersion, "1.0.0");

    Config config;
    config.wikiMinerals = std::vector<std::int32_t>(150, 3);
    auto value = LegacyRecords::toNrbf(config);
    // tutorialDialogs comes before wikiMinerals in the record. Without it the flags fall back to
    // 50 times false, and the minerals are given up as well, although their 150 entries are still
    // stored.
    std::erase_if(value.sharedObject()->members, [](const auto& m) { return m.name == "tutorialDialogs"; });
    const Config noFlags = readBack(value);
    EXPECT_EQ(noFlags.tutorialDialogs, std::vector<bool>(50, false));
    EXPECT_FALSE(noFlags.wikiMinerals) << "the array block stops at its first failure";

    auto statuses = LegacyRecords::toNrbf(Config());
    for (auto& member : statuses.sharedObject()->members) {
        // 7 is not a known status and reads as Unknown, while 2 maps to NotAllowed.
        if (member.name == "trg1") member.value = std::int32_t(7);
        if (member.name == "cns1") member.value = std::int32_t(2);
    }
    EXPECT_EQ(readBack(statuses).trackingStatus, KVOConset::Unknown);
    EXPECT_EQ(readBack(statuses).consetStatus, KVOConset::NotAllowed);
}

TEST(LegacyRecords, AMissingRequiredMemberRefusesTheConfiguration) {
    Config recovery;
    // showTutorial has no fallback, so its absence throws, unlike the five members removed in the
    // previous test.
    EXPECT_THROW(readBack(configWithout({"showTutorial"})), LegacyReadError);
    Config config;
    config.activeCoins = 900;
    config.isSound = false;
    // The recovery copy is an output that is filled while the record is read. It takes over
    // selected values only: 900 coins arrive, but the sound switch keeps its default.
    LegacyRecords::configFromNrbf(LegacyRecords::toNrbf(config), recovery);
    EXPECT_EQ(recovery.activeCoins, 900) << "the recovery copy takes the diamonds";
    EXPECT_TRUE(recovery.isSound) << "but not the sound switch";
}

TEST(LegacyRecords, ASlotRoundTripsWithItsWorldBasesAndMissions) {
    // The slot is given features that a careless reader would lose: a changed cell far along its
    // row, an extra mission entry, absent statistics and one absent row among present ones.
    GameSaveData save = saves_test::playableSlot();
    saves_test::cell(save, 3, 9000) = 42;
    ensure(save.missionDictionary).set(5, 4);
    save.activeTotalStats.reset();
    (*save.activeFieldArray)[7].reset();
    const auto back = LegacyRecords::slotFromNrbf(LegacyRecords::read(SaveStore::toLegacyBytes(save)));
    EXPECT_EQ(back.activeFieldArray, save.activeFieldArray);
    EXPECT_EQ(back.basePosition, save.basePosition);
    EXPECT_EQ(back.missionDictionary, save.missionDictionary);
    EXPECT_FALSE(back.activeTotalStats);
    EXPECT_EQ(back.activeProgressBars, save.activeProgressBars);
    EXPECT_EQ(back.activeMoney, save.activeMoney);
    EXPECT_EQ(back.activeDiggSpeed, save.activeDiggSpeed);

    // An absent dictionary has to be told apart from an empty one after the round trip.
    save.missionDictionary.reset();
    EXPECT_FALSE(LegacyRecords::slotFromNrbf(LegacyRecords::read(SaveStore::toLegacyBytes(save))).missionDictionary);
}

// Answers the dialog questions of the save code with no and ignores the rest, so that tests run
// without a user interface.
struct NoDialogs : SaveHost {
    bool canShowAccessDeniedDialog() override { return false; }
    void countAccessDeniedDialog() override {}
    void showOKDialog(const std::string&, const std::string&) override {}
};

class LegacyConversionTest : public ::testing::Test {
protected:
    // The order of these members matters: the store is built from the memory, clock and ids above
    // it, and utils from the store and host, so each must be constructed before its user.
    saves_test::MemoryFileSystem memory;
    platform::ManualClock clock{1'700'000'000'000};
    saves_test::CountingGuids guids;
    SaveStore store{memory, clock, guids};
    NoDialogs host;
    MulverUtils utils{memory, store, host, "/data/"};

    static GameData fullOldSlot() {
        GameData data;
        // A full world has 100 rows of 10000 cells. The parentheses ask for that many copies;
        // braces would list single elements instead.
        data.activeFieldArray.emplace(100, BoxedIntList(10000, std::int32_t(100)));
        data.activePartsLevels = BoxedIntList(10, std::int32_t(1));
        data.activeMoney = 5000;
        data.missionDictionary->push_back({3, 2});
        data.basePosition->assign(7, {20, 100});
        return data;
    }
};

TEST_F(LegacyConversionTest, ConvertersDefaultNegativesAndRefuseOverflow) {
    // The arguments are the source, the expected length and the default. A negative entry becomes
    // the default, and an absent source gives a full list of defaults with one log entry.
    EXPECT_EQ(LegacyConversion::convert<std::uint8_t>(std::vector<std::int32_t>{3, -1, 7}, 3, 255),
              (std::vector<std::uint8_t>{3, 255, 7}));
    {
        testing_support::ExpectLog missing("Miss field... ");
        EXPECT_EQ(LegacyConversion::convert<std::uint8_t>(std::nullopt, 3, 255),
                  (std::vector<std::uint8_t>{255, 255, 255}));
        EXPECT_EQ(missing.count(), saves_test::expectedCount(1));
    }
    testing_support::ExpectLog failed("Error in convert - def: 0");
    testing_support::ExpectLog overflow("too large");
    // 300 does not fit into a byte, so the whole conversion gives no result and does not cut the
    // value or use the default.
    EXPECT_FALSE(LegacyConversion::convert<std::uint8_t>(std::vector<std::int32_t>{300}, 3, 0));
    EXPECT_EQ(failed.count(), saves_test::expectedCount(1));
}

TEST_F(LegacyConversionTest, AnOldSlotIsConvertedAndSaved) {
    GameData data = fullOldSlot();
    (*(*data.activeFieldArray)[0])[0] = -3;
    (*(*data.activeFieldArray)[0])[1] = 300;
    (*(*data.activeFieldArray)[0])[2] = 46;
    GameSaveData save;
    // Cells are treated more gently than the lists of the converter: both the negative cell and
    // the 300 become 100, the rest of the slot is kept and 46 passes unchanged.
    ASSERT_TRUE(LegacyConversion::convertFromOld(save, data, "/savedGames1.gd", false, utils));
    EXPECT_EQ(saves_test::cell(save, 0, 0), 100);
    EXPECT_EQ(saves_test::cell(save, 0, 1), 100);
    EXPECT_EQ(saves_test::cell(save, 0, 2), 46);
    EXPECT_EQ(save.activeMoney, 5000);
    EXPECT_EQ(save.activePartsLevels, std::vector<std::uint8_t>(10, 1));
    EXPECT_EQ(save.missionDictionary->find(3), 2);
    EXPECT_FALSE(WorldGenerator::isRandomFromThread);
    // Loading the slot again shows that the conversion also wrote it in the new format, not just
    // filled the object.
    const auto loaded = utils.LoadGameV2("/savedGames1.gd");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->activeMoney, 5000);
}

TEST_F(LegacyConversionTest, TheOldFormatRoundTripsThroughItsFile) {
    GameData data;
    data.activeFieldArray.emplace();
    // The old format keeps cells as nullable 32-bit numbers, so an absent cell, an absent row and
    // a 300 must all survive.
    data.activeFieldArray->push_back(BoxedIntList{1, std::nullopt, 300});
    data.activeFieldArray->push_back(std::nullopt);
    data.activePartsLevels = BoxedIntList{2, 3};
    data.missionDictionary->push_back({7, 1});
    data.basePosition->push_back({11, 95});
    data.activeMissions.reset();
    data.isBossDead = 2;
    utils.SaveGame(&data, "/savedGames3.gd");
    const auto back = utils.LoadGame("/savedGames3.gd");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->activeFieldArray, data.activeFieldArray);
    EXPECT_EQ(back->activePartsLevels, data.activePartsLevels);
    EXPECT_EQ(back->missionDictionary, data.missionDictionary);
    EXPECT_EQ(back->basePosition, data.basePosition);
    EXPECT_FALSE(back->activeMissions);
    EXPECT_EQ(back->isBossDead, 2);

    // Changed to 0 so that the next load can be told apart from slot 3, which was saved with 2.
    data.isBossDead = 0;
    utils.SaveGame(&data, "/savedGames.gd");
    EXPECT_EQ(utils.LoadGame("/savedGames4.gd")->isBossDead, 0) << "a missing slot falls back to the single-slot file";
    EXPECT_TRUE(utils.isGameToLoad());
}

TEST_F(LegacyConversionTest, MissingCellsAreGeneratedOnlyOnTheMainThread) {
    GameData data = fullOldSlot();
    (*data.activeFieldArray)[5]->resize(9000);
    GameSaveData offMain;
    {
        testing_support::ExpectLog refused("off the main thread");
        // The fourth argument tells the converter whether it is on the main thread; both calls
        // here run on the same one. With false it refuses, writes no file and leaves the
        // generator's thread flag cleared.
        EXPECT_FALSE(LegacyConversion::convertFromOld(offMain, data, "/savedGames2.gd", false, utils));
    }
    EXPECT_FALSE(WorldGenerator::isRandomFromThread);
    EXPECT_FALSE(utils.fileExistV2("/savedGames2.gd"));

    testing_support::ExpectLog generated("Error in field array... It can't happen - random new!!");
    GameSaveData onMain;
    EXPECT_TRUE(LegacyConversion::convertFromOld(onMain, data, "/savedGames2.gd", true, utils));
    // One log entry per generated cell: 10000 - 9000 = 1000.
    EXPECT_EQ(generated.count(), saves_test::expectedCount(1000));
    EXPECT_TRUE(utils.fileExistV2("/savedGames2.gd"));
}

} // namespace

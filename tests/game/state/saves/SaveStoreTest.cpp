/*
 * Runs SaveStore over files in memory and checks which stored copy a load chooses and what a save
 * may overwrite. A configuration lives in a new file and a legacy companion, a slot in a legacy
 * file or in a player file with world parts, and ".bak" and ".broken" files stand beside them.
 * Tests save, then remove or damage files directly in `memory`, and call restart so that the next
 * load depends on the files and not on what the old store remembered. A restart also resets the
 * format switch for games and the play check.
 */
#include "game/state/saves/SaveStore.h"

#include "game/state/saves/LegacyRecords.h"
#include "game/state/saves/SafeFile.h"
#include "game/state/saves/SaveContainer.h"
#include "game/state/saves/SaveFormat.h"
#include "game/state/saves/WorldPartsState.h"

#include "tests/game/state/saves/SaveTestSupport.h"
#include "tests/game/state/saves/StoreFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using platform::FileError;
using platform::FileOperation;

class SaveStoreTest : public saves_test::StoreFixture {
protected:
    const std::string config = "/data/config.dgs";
    const std::string legacy = "/data/configGame.dat";

    // Compares the files before and after `save`: a part counts as written if its path is new or
    // its write time differs, so rewriting the same bytes counts too. Backups are left out, which
    // gives one name for each part.
    std::vector<std::string> partsWritten(const std::function<void()>& save) {
        const auto before = memory.files;
        save();
        std::vector<std::string> written;
        for (const auto& [path, file] : memory.files) {
            const auto found = before.find(path);
            if (path.find(".world") != std::string::npos && !path.ends_with(".bak") &&
                (found == before.end() || found->second.writeTime != file.writeTime))
                written.push_back(path.substr(path.find(".world")));
        }
        return written;
    }
};

TEST_F(SaveStoreTest, NothingStoredIsAFirstStart) {
    EXPECT_FALSE(store->loadConfig(folder));
    EXPECT_FALSE(store->loadGame(slotFolder, slotName));
    EXPECT_FALSE(store->gameExists(slotFolder, slotName));
}

TEST_F(SaveStoreTest, ABackupAloneIsReadAndCounts) {
    store->saveConfig(folder, configOf(70), true);
    GameSaveData slot = slotOf(1, 10);
    store->saveGame(slotFolder, slotName, slot, false);
    // The new configuration goes altogether, while the legacy one and the slot remain only under
    // their ".bak" names, so each load below has just a backup to read.
    memory.files.erase(config);
    memory.files[legacy + ".bak"] = memory.files.at(legacy);
    memory.files.erase(legacy);
    memory.files[slotPath() + ".bak"] = memory.files.at(slotPath());
    memory.files.erase(slotPath());
    restart();
    EXPECT_EQ(store->loadConfig(folder)->activeCoins, 70);
    // A missing main file is not a damaged one, so there is nothing to set aside as ".broken".
    EXPECT_FALSE(memory.has(legacy + ".broken"));
    EXPECT_TRUE(store->gameExists(slotFolder, slotName));
    EXPECT_EQ(store->loadGame(slotFolder, slotName)->activeMoney, 10);
}

TEST_F(SaveStoreTest, AChangedReadableLegacyFileWinsOverTheNewOne) {
    store->saveConfig(folder, configOf(10), true);
    // With the new format off, this save changes the legacy file alone. The new file keeps 10 and
    // the stamp of the earlier legacy bytes, and that mismatch is how the load notices the later
    // write.
    store->writeNewConfigFormat = false;
    store->saveConfig(folder, configOf(20), false);
    restart();
    EXPECT_EQ(store->loadConfig(folder)->activeCoins, 20) << "written since the new file's stamp";

    // The cut file no longer matches the stamp either, so a mismatch is not enough: the legacy
    // file must also decode before it can win.
    memory.files.at(legacy).bytes.resize(10);
    restart();
    EXPECT_EQ(store->loadConfig(folder)->activeCoins, 10) << "an unreadable legacy file never wins";

    memory.files.erase(legacy);
    restart();
    EXPECT_EQ(store->loadConfig(folder)->activeCoins, 10) << "a missing one has stamp 0";
}

TEST_F(SaveStoreTest, AnOlderLegacyBackupNeverRollsBackTheConfiguration) {
    store->saveConfig(folder, configOf(10), true);
    store->saveConfig(folder, configOf(500), true);
    // The backup differs from the recorded stamp just as a later write would, yet the intact new
    // file with 500 has to be preferred to it.
    memory.files.erase(legacy); // the ".bak" still holds 10 diamonds
    restart();
    EXPECT_EQ(store->loadConfig(folder)->activeCoins, 500);
}

TEST_F(SaveStoreTest, UnreadableFilesGiveTheRecoveryCopyNotAFirstStart) {
    store->saveConfig(folder, configOf(10), true);
    store->loadConfig(folder);
    memory.files.at(config).bytes.resize(5);
    memory.files.at(legacy).bytes.resize(5);
    restart();
    const auto recovered = store->loadConfig(folder);
    // The coins are the default ones, not the lost 10. That a configuration is returned at all
    // tells damaged files from a first start, where loadConfig gives nothing.
    ASSERT_TRUE(recovered);
    EXPECT_EQ(recovered->activeCoins, Config().activeCoins);
}

TEST_F(SaveStoreTest, TheLegacyCompanionIsRewrittenEveryFiveMinutesOrWhenForced) {
    store->saveConfig(folder, configOf(1), false);
    const auto firstWrite = memory.files.at(legacy).writeTime;
    // The clock counts milliseconds, so this is one second short of the five minutes.
    clock.advance(299'000);
    store->saveConfig(folder, configOf(2), false);
    EXPECT_EQ(memory.files.at(legacy).writeTime, firstWrite);
    // The new file was saved again without its companion, so it must carry the stamp of the legacy
    // bytes still on disk. Otherwise the next load would take the older legacy file for a later
    // write.
    EXPECT_EQ(SaveFormat::tryDecodeConfig(memory.at(config))->oldFileStamp,
              SaveFormat::createOldFileStamp(memory.at(legacy)));
    store->saveConfig(folder, configOf(3), true);
    EXPECT_NE(memory.files.at(legacy).writeTime, firstWrite);
    const auto forced = memory.files.at(legacy).writeTime;
    // The five minutes run from the forced write, not from the first one.
    clock.advance(301'000);
    store->saveConfig(folder, configOf(4), false);
    EXPECT_NE(memory.files.at(legacy).writeTime, forced);
}

TEST_F(SaveStoreTest, ASaveWithoutAWorldWritesNothing) {
    GameSaveData empty;
    // Even a forced save is refused, before any file is created.
    EXPECT_FALSE(store->saveGame(slotFolder, slotName, empty, true));
    EXPECT_TRUE(saves_test::wasLogged("Not saving /savedGames1.gdd: the save has no world"));
    EXPECT_TRUE(memory.files.empty());
}

TEST_F(SaveStoreTest, PartFilesAreWrittenWhenChangedMissingOrMoved) {
    restart(true);
    GameSaveData slot = slotOf(1, 5);
    EXPECT_EQ(partsWritten([&] { store->saveGame(slotFolder, slotName, slot, false); }),
              (std::vector<std::string>{".world0", ".world1", ".world2"}));
    EXPECT_TRUE(memory.has(slotPath() + ".player"));

    saves_test::cell(slot, 2, 700) = 9;
    // Writing through `cell` sets no flag, so the changed row has to be marked by hand. A part
    // covers 500 rows: 1200 rows make three parts, and row 700 falls in ".world1".
    slot.markFieldChanged(700);
    EXPECT_EQ(partsWritten([&] { store->saveGame(slotFolder, slotName, slot, false); }),
              (std::vector<std::string>{".world1"}));
    // No row is marked this time; the part is written again only because its file is gone.
    memory.files.erase(slotPath() + ".world2");
    EXPECT_EQ(partsWritten([&] { store->saveGame(slotFolder, slotName, slot, false); }),
              (std::vector<std::string>{".world2"}));

    restart(true);
    const auto loaded = store->loadGame(slotFolder, slotName);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->activeFieldArray, slot.activeFieldArray);
    // A loaded world equals its files, so none of its three parts starts out as changed.
    EXPECT_EQ(loaded->worldParts->changed, std::vector<bool>(3, false));

    GameSaveData moved = *loaded;
    // The moved save takes the unchanged flags along, but no parts exist under the second slot
    // name, so all three must be written there.
    moved.worldParts = loaded->worldParts;
    EXPECT_EQ(partsWritten([&] { store->saveGame(slotFolder, "/savedGames2.gdd", moved, false); }).size(), 3u);
}

TEST_F(SaveStoreTest, NewGamesInTheSameRecordWriteTheirWholeWorld) {
    restart(true);
    // The fixture's own check accepts only 4 columns of 1200 cells, so generated worlds are judged
    // by findPlayProblem instead. As restart puts the fixture's check back, this has to be
    // repeated after it.
    store->playCheck = [](const GameSaveData& save) { return save.findPlayProblem(); };
    platform::Random random;
    random.seed(3);
    GameSaveData slot;
    slot.restartGame(0, random);
    store->saveGame(slotFolder, slotName, slot, false);
    // Two new games without a save between them: the last world may come to lie where the saved one lay.
    slot.restartGame(1, random);
    slot.restartGame(2, random);
    store->saveGame(slotFolder, slotName, slot, false);

    restart(true);
    store->playCheck = [](const GameSaveData& save) { return save.findPlayProblem(); };
    const auto loaded = store->loadGame(slotFolder, slotName);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->worldTypeID, 2);
    EXPECT_TRUE(loaded->activeFieldArray == slot.activeFieldArray) << "the world of the last game, not the first";
}

TEST_F(SaveStoreTest, APlayerFileWithoutItsWorldGivesWayToTheLegacySlot) {
    restart(true);
    GameSaveData slot = slotOf(1, 5);
    store->saveGame(slotFolder, slotName, slot, true);
    // Without one of its parts the player file cannot give a whole world, so the load turns to the
    // legacy slot, which the forced save wrote with the same money. Once that is erased too,
    // nothing is left to load.
    memory.files.erase(slotPath() + ".world1");
    restart(true);
    EXPECT_EQ(store->loadGame(slotFolder, slotName)->activeMoney, 5);
    memory.files.erase(slotPath());
    restart(true);
    EXPECT_FALSE(store->loadGame(slotFolder, slotName));
}

TEST_F(SaveStoreTest, ALegacySlotWrittenSinceThePlayerFileWins) {
    restart(true);
    GameSaveData slot = slotOf(1, 5);
    store->saveGame(slotFolder, slotName, slot, true);
    // With the new game format off, the next save goes to the legacy slot, so money 6 there is
    // later than the 5 in the player file.
    restart(false);
    refill(slot, 2, 6);
    store->saveGame(slotFolder, slotName, slot, false);
    restart(false);
    EXPECT_EQ(store->loadGame(slotFolder, slotName)->activeMoney, 6);
}

TEST_F(SaveStoreTest, RecordedLengthsCannotAllocateMoreThanThePartsHold) {
    // A player record that claims a world of 10^12 cells, with no part file to hold them.
    GameSaveData slot = slotOf(1, 5);
    // An empty world makes the encoder write an empty list of lengths, which is the text replaced
    // below.
    slot.activeFieldArray = WorldCells();
    const auto file = SaveFormat::encodePlayer(slot, 3, 0);
    // The JSON begins after the 16 bytes that the container puts in front.
    std::string json(file.begin() + 16, file.end());
    const std::string empty = "\"worldLengths\":[]";
    const auto at = json.find(empty);
    ASSERT_NE(at, std::string::npos);
    std::string lengths = "\"worldLengths\":[10000000";
    // The first length and these 99,999 make 100,000 columns of 10,000,000 cells each.
    for (int i = 1; i < 100000; ++i) lengths += ",10000000";
    json.replace(at, empty.size(), lengths + "]");
    // Wrapping the edited text anew gives a well-formed container, so the load gets as far as the
    // lengths instead of stopping at damaged bytes.
    memory.files[slotPath() + ".player"] = {SaveContainer::wrap(std::vector<std::uint8_t>(json.begin(), json.end()), 1),
                                            1};
    restart(true);
    EXPECT_FALSE(store->loadGame(slotFolder, slotName));
}

TEST_F(SaveStoreTest, AnUnplayableSlotFallsBackToItsBackup) {
    restart(false);
    store->playCheck = [](const GameSaveData& save) { return save.findPlayProblem(); };
    GameSaveData good = saves_test::playableSlot();
    good.activeMoney = 777;
    store->saveGame(slotFolder, slotName, good, false);
    GameSaveData broken = good;
    broken.worldTypeID = 9;
    // Saving does not apply the play check, so the unplayable world is stored and the good one
    // moves to ".bak". The check takes effect on loading, where it sends the store to that backup.
    store->saveGame(slotFolder, slotName, broken, false);
    const auto loaded = store->loadGame(slotFolder, slotName);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->worldTypeID, good.worldTypeID);
    EXPECT_TRUE(saves_test::wasLogged("unknown world 9"));

    // The next save replaces the unplayable file and keeps the good backup.
    store->saveGame(slotFolder, slotName, broken, false);
    // If the unplayable file were moved to ".bak" as usual, it would push out the only playable
    // copy.
    EXPECT_EQ(memory.at(slotPath() + ".bak"), SaveStore::toLegacyBytes(good));
}

TEST_F(SaveStoreTest, AnUnreadableFileWhoseCopyFailedIsNotOverwritten) {
    store->saveConfig(folder, configOf(1), true);
    store->saveConfig(folder, configOf(2), false);
    // A single flipped bit is enough to make the file unreadable, while its length stays the same.
    memory.files.at(config).bytes[20] ^= 1;
    const auto damaged = memory.at(config);
    // Setting a damaged file aside as ".broken" needs a copy, and here each copy fails until the
    // faults are cleared.
    faults.plan({.operation = FileOperation::Copy, .error = FileError::DiskFull, .persistent = true});
    restart();
    EXPECT_EQ(store->loadConfig(folder)->activeCoins, 1);
    // The damaged bytes exist nowhere else, so the store gives up the save rather than lose them.
    EXPECT_THROW(store->saveConfig(folder, configOf(3), false), SaveWriteError);
    EXPECT_EQ(memory.at(config), damaged);

    faults.clear();
    // The same store tries the copy again, and only then replaces the file.
    store->saveConfig(folder, configOf(3), false);
    EXPECT_EQ(memory.at(config + ".broken"), damaged);
    // The damaged file went to ".broken" and not to ".bak", so the backup still holds the first
    // save.
    EXPECT_EQ(SaveFormat::tryDecodeConfig(memory.at(config + ".bak"))->activeCoins, 1);
}

} // namespace

// A main file that cannot be read at all is as unusable as one whose bytes are refused: the backup read in its
// place must survive the next write.
TEST_F(SaveStoreTest, AFileThatCannotBeReadKeepsTheBackupReadInItsPlace) {
    // The callbacks let one sequence of steps run for both the configuration and a slot. `valueOf`
    // decodes the raw bytes of a file, so a check sees what that very file holds, without the
    // store's fallback to other copies.
    struct Case {
        const char* name;
        std::function<void()> saveTwice;
        std::function<std::int64_t()> load;
        std::function<void()> saveAgain;
        std::function<std::int64_t(const std::vector<std::uint8_t>&)> valueOf;
        std::string path;
        std::string warning;
    };
    const std::vector<Case> cases{
        {"configuration",
         [this] {
             store->saveConfig(folder, configOf(1), true);
             store->saveConfig(folder, configOf(2), false);
         },
         [this] { return std::int64_t(store->loadConfig(folder)->activeCoins); },
         [this] { store->saveConfig(folder, configOf(3), false); },
         [](const std::vector<std::uint8_t>& bytes) {
             return std::int64_t(SaveFormat::tryDecodeConfig(bytes)->activeCoins);
         },
         config, "Couldn't read " + config + ": "},
        {"slot",
         [this] {
             GameSaveData one = slotOf(1, 1), two = slotOf(2, 2);
             store->saveGame(slotFolder, slotName, one, false);
             store->saveGame(slotFolder, slotName, two, false);
         },
         [this] { return store->loadGame(slotFolder, slotName)->activeMoney; },
         [this] {
             GameSaveData three = slotOf(3, 3);
             store->saveGame(slotFolder, slotName, three, false);
         },
         [](const std::vector<std::uint8_t>& bytes) {
             return LegacyRecords::slotFromNrbf(LegacyRecords::read(bytes)).activeMoney;
         },
         slotPath(), "Couldn't read old save " + slotPath() + ": "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so files, planned faults and the store's memory are
        // cleared before each.
        memory.files.clear();
        faults.clear();
        restart();
        c.saveTwice();
        const auto unreadable = memory.at(c.path);
        // Only the first read fails, and the bytes on disk stay intact. The main file holds 2 and
        // its backup 1, so loading 1 proves that the backup was used.
        faults.failAt(1, FileError::IoError, FileOperation::Read);
        restart();
        {
            const testing_support::ExpectLog warning(c.warning);
            EXPECT_EQ(c.load(), 1) << "the backup is read";
        }
        c.saveAgain();
        EXPECT_EQ(c.valueOf(memory.at(c.path)), 3);
        EXPECT_EQ(c.valueOf(memory.at(c.path + ".bak")), 1) << "the backup that was read stays";
        // The three values end up apart: 3 in the main file, 1 in the backup and the unread 2 set
        // aside.
        EXPECT_EQ(memory.at(c.path + ".broken"), unreadable);
    }
}

/*
 * Drives MulverUtils through the store fixture: real save calls end in the in-memory files, with a
 * fault-injecting layer between. The tests read results from three places: the returned status,
 * the keys in the memory map, and the dialogs gathered by the recording host. Faults planned on
 * the shared layer show how a failed write reaches the player or the log.
 */
#include "game/state/saves/MulverUtils.h"

#include "game/state/saves/SafeFile.h"
#include "game/state/saves/SaveHost.h"

#include "tests/game/state/saves/SaveTestSupport.h"
#include "tests/game/state/saves/StoreFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using platform::FileError;
using platform::FileOperation;

/// The per-day allowance of the denied-access dialog, as the facade keeps it.
struct RecordingHost : SaveHost {
    int allowance = 2;
    std::vector<std::string> dialogs;
    bool canShowAccessDeniedDialog() override { return allowance > 0; }
    void countAccessDeniedDialog() override { --allowance; }
    void showOKDialog(const std::string& text, const std::string&) override { dialogs.push_back(text); }
};

class MulverUtilsTest : public saves_test::StoreFixture {
protected:
    RecordingHost host;
    // Built from host and the fixture's store, so host must be declared above it and the store
    // must exist before the test body runs.
    MulverUtils utils{faults, *store, host, "/data/"};
};

TEST_F(MulverUtilsTest, SlotsLiveInTheSaveFolderUnderTheirNamePlusD) {
    GameSaveData slot = slotOf(1, 40);
    EXPECT_EQ(utils.SaveGameV2(&slot, MulverUtils::slotName(3), false), SlotSave::Written);
    // The root ends in a slash, which leaves a double slash in the path. The map compares exact
    // strings, so the expected keys must repeat it.
    EXPECT_TRUE(memory.has("/data//n_save/savedGames3.gdd"));
    // Leaves only the backup behind: a slot with just a ".bak" must still count as existing and
    // load its 40 money.
    memory.files["/data//n_save/savedGames3.gdd.bak"] = memory.files.at("/data//n_save/savedGames3.gdd");
    memory.files.erase("/data//n_save/savedGames3.gdd");
    EXPECT_TRUE(utils.fileExistV2(MulverUtils::slotName(3)));
    EXPECT_FALSE(utils.fileExistV2(MulverUtils::slotName(4)));
    EXPECT_EQ(utils.LoadGameV2(MulverUtils::slotName(3))->activeMoney, 40);
}

TEST_F(MulverUtilsTest, NothingToSaveIsNoFailureButStampsNothing) {
    EXPECT_EQ(utils.SaveGameV2(nullptr, MulverUtils::slotName(1), false), SlotSave::NothingToSave);
    GameSaveData empty;
    EXPECT_EQ(utils.SaveGameV2(&empty, MulverUtils::slotName(1), false), SlotSave::NothingToSave);
    // One check after both calls covers the null slot and the default-made one: neither may leave
    // a file behind.
    EXPECT_TRUE(memory.files.empty());
}

TEST_F(MulverUtilsTest, FailuresBecomeWarningsOrACappedDialog) {
    faults.plan({.operation = FileOperation::Write, .error = FileError::DiskFull, .persistent = true});
    EXPECT_FALSE(utils.Save(configOf(1), false));
    EXPECT_TRUE(saves_test::wasLogged("Save failed: "));
    EXPECT_TRUE(host.dialogs.empty());

    // Unlike a full disk, denied access does reach the player through a dialog.
    faults.plan({.operation = FileOperation::Write, .error = FileError::AccessDenied, .persistent = true});
    testing_support::ExpectLog denied("Save failed: ");
    GameSaveData slot = slotOf(1, 1);
    // Three failures against an allowance of 2: the first two dialogs bring it to 0, so the third
    // attempt still returns Failed but shows nothing.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(utils.SaveGameV2(&slot, MulverUtils::slotName(1), false), SlotSave::Failed);
    ASSERT_EQ(host.dialogs.size(), 2u) << "at most twice a day";
    EXPECT_EQ(host.dialogs[0], "Error while trying to save game state - Mulver1 doesn't have an access to files. "
                               "\n\nGame state can't be saved.");
}

TEST_F(MulverUtilsTest, SmallSettings) {
    EXPECT_EQ(MulverUtils::getMaxNumberOfMineralsInCurrentWord(0), 29);
    EXPECT_EQ(MulverUtils::getMaxNumberOfMineralsInCurrentWord(1), 20);
    EXPECT_EQ(MulverUtils::getMaxNumberOfMineralsInCurrentWord(2), 20);
    EXPECT_EQ(MulverUtils::getMaxNumberOfMineralsInCurrentWord(7), 29);
    memory.files["/data//n_save/tempSave"] = {{1}, 1};
    utils.TemporaryRemove();
    EXPECT_FALSE(memory.has("/data//n_save/tempSave"));
    EXPECT_FALSE(MulverUtils::TemporaryExist());
}

} // namespace

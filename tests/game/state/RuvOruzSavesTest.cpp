/*
 * Checks what reaches the slot files and the configuration file, and what the save schedule
 * remembers when a write fails. A test sets values through the facade, makes the fake file layer
 * refuse writes or throw, then looks at the files, the stored settings or the schedule's failure
 * count. Diamonds live in the configuration and money in the slot, so the two can succeed or fail
 * apart. Stored diamonds are read back only after a restart, which is why facade references taken
 * earlier are not used after that step.
 */
#include "framework/gui/DialogUtils.h"
#include "game/state/EventSpendOn.h"
#include "game/state/saves/MulverUtils.h"
#include "platform/services/ServicePreferences.h"
#include "services/ads/AdvertiseUtils.h"
#include "tests/game/state/RuvOruzFixture.h"
#include "tests/support/LogCapture.h"

#include <optional>

using namespace ruvoruz_test;

namespace {

/// The diamonds a new process reads back from the configuration files.
std::int32_t storedDiamonds(RuvOruzFixture& fixture) {
    // The restart comes first, so that the number returned comes from the files and not from the
    // memory the test has just set.
    fixture.restart();
    return RuvOruz::getDiamonds();
}

} // namespace

using RuvOruzSaves = RuvOruzFixture;

TEST_F(RuvOruzSaves, DiamondsAreClampedBeforeTheConfigurationIsWritten) {
    makeFacade();
    // Above the range, below it and inside it: 60,000 is cut to 50,000, -5 is raised to 0 and
    // 1,234 passes unchanged.
    for (auto [held, stored] : {std::pair{60'000, 50'000}, std::pair{-5, 0}, std::pair{1234, 1234}}) {
        RuvOruz::cf()->activeCoins = held;
        // The facade is fetched again on each turn, because storedDiamonds restarts it at the end
        // of the turn before.
        RuvOruz::get()->saveConfig();
        // The clamp changes the configuration in memory too, so the running game and the file
        // agree.
        EXPECT_EQ(RuvOruz::cf()->activeCoins, stored) << held;
        EXPECT_EQ(storedDiamonds(*this), stored) << held;
    }
}

TEST_F(RuvOruzSaves, MoneyIsClampedInTheSlotSave) {
    auto& facade = makeFacade();
    GameSaveData& slot = playNewGame(facade);
    slot.activeMoney = 12'000'000'000;
    facade.forceSave();
    EXPECT_EQ(slot.activeMoney, RuvOruz::MAX_MONEY);
    // The stamp keys count from 0 while slots count from 1: slot 1 writes save_world_0. The
    // default of -1 tells a stored world 0 from a missing key.
    EXPECT_EQ(KVO::settingsGet("save_world_0", -1), 0);
    EXPECT_NE(KVO::settingsGet("save_date_0", ""), "");
}

TEST_F(RuvOruzSaves, WithoutAnActiveSlotForceSaveWritesOnlyTheConfiguration) {
    auto& facade = makeFacade();
    loadScene(2);
    RuvOruz::cf()->activeCoins = 321;
    facade.forceSave();
    EXPECT_FALSE(std::filesystem::exists(slotFile(-1)));
    // Not even the folder for the slots may appear when there is no slot to write.
    EXPECT_FALSE(std::filesystem::exists(dataFolder.path() + "/n_save"));
    EXPECT_EQ(storedDiamonds(*this), 321);
}

// One save writes two things, and it counts as done only when both are on the disk. Here the slot
// succeeds and the configuration fails, so the request has to stay open although the slot file
// exists.
TEST_F(RuvOruzSaves, TheScheduleHearsSavedOnlyWhenTheConfigurationWasWrittenToo) {
    auto& facade = makeFacade();
    playNewGame(facade);
    testing_support::ExpectLog failures("Save failed");
    files->failWritesTo = "config";
    // A change, so that the configuration is written again (an unchanged one is not).
    RuvOruz::cf()->activeCoins = 66;
    facade.requestSaveNow();
    facade.forceSave();
    EXPECT_TRUE(std::filesystem::exists(slotFile(1))) << "the slot itself was written";
    EXPECT_EQ(facade.saveSchedule.failuresInARow, 1);
    EXPECT_TRUE(facade.saveSchedule.hasUnsavedChanges()) << "kept for the next try";

    // The facade's own slot save writes the configuration with the slot.
    files->failWritesTo.clear();
    RuvOruz::cf()->activeCoins = 77;
    // A complete save through another entry point settles the schedule as well: the failure count
    // returns to 0 and the open request is dropped.
    facade.saveGame();
    EXPECT_EQ(facade.saveSchedule.failuresInARow, 0);
    EXPECT_FALSE(facade.saveSchedule.hasUnsavedChanges());
    EXPECT_EQ(storedDiamonds(*this), 77);
}

// No save is called after the failure. The frames alone must bring the schedule to its next try,
// so the failed write has to leave the change marked as unsaved.
TEST_F(RuvOruzSaves, AFailedConfigurationWriteIsRetriedByTheSchedule) {
    auto& facade = makeFacade();
    loadScene(1);
    testing_support::ExpectLog failures("Save failed");
    files->failWritesTo = "config";
    RuvOruz::cf()->activeCoins = 88;
    facade.saveConfig();
    EXPECT_EQ(facade.saveSchedule.failuresInARow, 1);
    EXPECT_TRUE(facade.saveSchedule.hasUnsavedChanges());

    files->failWritesTo.clear();
    // The frames cover the whole interval in steps of 0.25 s, with two more so that rounding
    // cannot end the wait just short of it.
    frames(int(SaveSchedule::DIG_SAVE_INTERVAL / 0.25f) + 2, 0.25f);
    EXPECT_FALSE(facade.saveSchedule.hasUnsavedChanges());
    EXPECT_EQ(storedDiamonds(*this), 88);
}

// Loading a slot must not bring back older diamonds from the configuration file. The new game has
// 50: 10 more make 60, which must survive the first load, and 5 more make 65, which must survive
// even though the configuration cannot be written.
TEST_F(RuvOruzSaves, ASlotLoadKeepsAnUnsavedConfiguration) {
    auto& facade = makeFacade();
    playNewGame(facade);
    facade.forceSave();
    RuvOruz::addDiamonds(10, EventSpendOn::Earn_AdsReward);
    ASSERT_TRUE(facade.saveSchedule.hasUnsavedChanges());
    ASSERT_TRUE(facade.tryLoadSlot(1));
    EXPECT_EQ(RuvOruz::getDiamonds(), 60);

    testing_support::ExpectLog failures("Save failed");
    files->failWritesTo = "config";
    RuvOruz::addDiamonds(5, EventSpendOn::Earn_AdsReward);
    ASSERT_TRUE(facade.tryLoadSlot(1));
    EXPECT_EQ(RuvOruz::getDiamonds(), 65) << "an unwritable configuration stays in memory";
}

// A load that throws leaves the chosen slot without a game, and a later save must then write
// nothing for it. Otherwise the state of slot 1 could end up in the file of slot 2. tryLoadSlot
// differs from loadGame here: when it fails, the former slot and its game stay in place.
TEST_F(RuvOruzSaves, ALoadThatThrowsGivesNoGame) {
    auto& facade = makeFacade();
    playNewGame(facade);
    facade.forceSave();
    testing_support::ExpectLog error("Error in loading game save");
    files->throwOnFolders = true;
    facade.activeSaveSlot = 2;
    facade.loadGame();
    // The error is logged in builds other than release only, so the expected count depends on the
    // build.
    EXPECT_EQ(error.count(), KVOConst::isRelease ? 0 : 1);
    EXPECT_EQ(facade.newGameData, nullptr) << "never the previous slot's state under the new slot's name";

    files->throwOnFolders = false;
    // Slot 2 is still the active one and has no state, so this save must leave both its file and
    // its stamps (suffix 1) untouched.
    facade.forceSave();
    EXPECT_FALSE(std::filesystem::exists(slotFile(2))) << "an empty state has no world to write";
    EXPECT_EQ(KVO::settingsGet("save_date_1", ""), "") << "nor a stamp";
    EXPECT_EQ(KVO::settingsGet("save_world_1", -1), -1);

    facade.activeSaveSlot = 1;
    ASSERT_TRUE(facade.tryLoadSlot(1));
    files->throwOnFolders = true;
    EXPECT_FALSE(facade.tryLoadSlot(3));
    EXPECT_EQ(facade.activeSaveSlot, 1) << "a failed try keeps the slot it had";
    EXPECT_TRUE(facade.newGameData);
}

TEST_F(RuvOruzSaves, APendingRequestIsWrittenAtQuitInTheMenu) {
    auto& facade = makeFacade();
    loadScene(1);
    RuvOruz::cf()->activeCoins = 99;
    // This only asks for a save. The test runs no frames before the pause and the quit, so the
    // write has to come from those two events.
    facade.requestConfigSave();
    engine.sendApplicationPause(true);
    engine.sendApplicationQuit();
    EXPECT_EQ(storedDiamonds(*this), 99);
}

TEST_F(RuvOruzSaves, TheScheduledSaveWaitsForARunningDigButNotForARequest) {
    auto& facade = makeFacade();
    playNewGame(facade);
    facade.markDigProgress();
    struct Digging : RecordingHooks {
        bool isDigInProgress() override { return true; }
    };
    // The hooks are replaced after the game has started, so only the wait that follows sees a dig
    // that never ends.
    RuvOruz::installHooks(std::make_shared<Digging>());
    // 100 frames of 0.25 s make 25 s. The 64 frames below add 16 s, for 41 s in all, just past the
    // 40 s limit.
    frames(int(25 / 0.25f), 0.25f);
    EXPECT_FALSE(std::filesystem::exists(slotFile(1))) << "dig progress waits while the Mulver digs";
    frames(int(16 / 0.25f), 0.25f);
    EXPECT_TRUE(std::filesystem::exists(slotFile(1))) << "but not longer than 40 s";
}

// The dialog for a denied save folder has the daily cap of the rewarded offers, stored the same way: a stored
// text of another shape counts as a new day.
TEST_F(RuvOruzSaves, TheDeniedAccessDialogKeepsTheDailyCapRule) {
    platform::ServicePreferences::install(&KVOPrefs::store());
    // The preferences are installed as a plain pointer in static state, so the destructor takes
    // them out again however the test is left.
    struct Reset {
        ~Reset() { platform::ServicePreferences::install(nullptr); }
    } reset;
    auto& facade = makeFacade();
    loadScene(1);
    // Without the game's content the dialog cannot be made; asking for it is enough here.
    const testing_support::ExpectLog noTemplate("Add template for: " + std::string(DialogUtils::dialogName));
    files->failWritesTo = "config";
    files->failWith = platform::FileError::AccessDenied;
    const std::string today = std::to_string(AdvertiseUtils::todayDay());
    // The stored text is the day and a count. Today with 2 is at the cap and stays; today with 1
    // becomes 2. A third part, a count such as 2x or another day starts again at 1.
    for (auto [stored, after] : {std::pair{today + "|2", today + "|2"}, std::pair{today + "|1", today + "|2"},
                                 std::pair{today + "|2|0", today + "|1"}, std::pair{today + "|2x", today + "|1"},
                                 std::pair{std::string("20000101|2"), today + "|1"}}) {
        KVOPrefs::store().setString(AdvertiseUtils::ERROR_UnauthorizedAccessException, stored);
        // An unchanged configuration is not written, so without this step there would be no write
        // to fail.
        RuvOruz::cf()->activeCoins += 1;
        {
            const bool shown = after != stored;
            // The log is expected only in the cases whose text changes, and the optional ends that
            // expectation before the next case begins.
            std::optional<testing_support::ExpectLog> logged;
            if (shown) logged.emplace("Save failed: ");
            facade.writeConfig();
        }
        EXPECT_EQ(KVOPrefs::store().getString(AdvertiseUtils::ERROR_UnauthorizedAccessException, ""), after) << stored;
    }
    KVO::hideAllIfExist();
}

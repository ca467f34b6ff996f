/*
 * Tests the five save slots from the chooser and load panels down to the files on disk. A test
 * fills slots with `storeSlot` or breaks one with `breakSlot`, clicks through panels and dialogs,
 * and then compares the scene, the active slot and the bytes of the files. The rule behind several
 * tests is that a slot's file changes only when a game is saved into it: choosing the slot for a
 * new game, or failing to load it, leaves the bytes alone. The last test swaps the file system
 * under the saves to show that the slot checks go through it.
 */
#include "framework/facade/KVOPrefs.h"
#include "framework/gui/DialogUtils.h"
#include "framework/gui/KVODialogBase.h"
#include "game/screens/menu/BtnChoseSavePosScript.h"
#include "game/screens/menu/ButtonLoadGameScript.h"
#include "game/screens/menu/ChooseSaveUI.h"
#include "game/screens/menu/ChooseWorldPanel.h"
#include "game/screens/menu/PanelMultipleSaveLoadActions.h"
#include "game/screens/menu/SaveSlotFiles.h"
#include "game/state/RuvOruz.h"
#include "platform/storage/FaultInjectingFileSystem.h"
#include "platform/storage/PosixFileSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/UISprite.h"
#include "tests/game/screens/menu/MenuFixture.h"

#include <filesystem>
#include <fstream>

using namespace menu_test;
using testing_support::ExpectLog;

namespace {

struct SaveSlots : MenuFixture {
    SaveSlots() { openMenu(); }

    /// The open dialog's answer button.
    static void answer(const char* button) {
        auto* dialog = dynamic_cast<KVODialogBase*>(shown(DialogUtils::dialogName));
        ASSERT_NE(dialog, nullptr) << "no dialog is open";
        click(*dialog->object().findChild(std::string("MainUIPanel/Buttons/") + button));
    }
    static std::string fileBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The save folder may not exist yet, and creating one that does is no error. The unnamed
    // stream closes at the end of its statement, so the bytes are written when the caller reads
    // them back.
    void breakSlot(int slot) {
        std::filesystem::create_directories(dataFolder.path() + "/n_save");
        std::ofstream(slotFile(slot), std::ios::binary) << "not a save at all";
    }
};

} // namespace

TEST_F(SaveSlots, RowsShowEmptySlotsAndTheWorldAndTimeOfUsedOnes) {
    storeSlot(2, 1);
    storeSlot(4, 0);
    // A stamp the save system never writes counts as no world.
    KVOPrefs::store().setInt("save_world_3", 7);
    auto* chooser = ChooseSaveUI::create();
    chooser->onShow();
    frames(2);
    ASSERT_EQ(chooser->btnsSaves.size(), 5u);
    for (int position = 0; position < 5; ++position) {
        SCOPED_TRACE(position);
        BtnChoseSavePosScript& row = *chooser->btnsSaves[std::size_t(position)];
        EXPECT_EQ(row.getFileID(), position + 1);
        EXPECT_EQ(row.fileName, "/savedGames" + std::to_string(position + 1) + ".gd");
        // Positions count from 0 and slots from 1, so the stored slots 2 and 4 are positions 1 and
        // 3.
        const bool used = position == 1 || position == 3;
        EXPECT_EQ(row.lText->object().activeSelf(), !used);
        EXPECT_EQ(row.lExistSaveText->object().activeSelf(), used);
        EXPECT_EQ(row.worldSprite->object().activeSelf(), used);
        if (!used) { EXPECT_EQ(row.lText->text, "Empty slot"); }
    }
    const auto& ice = *chooser->btnsSaves[1];
    EXPECT_EQ(ice.worldSprite->sprite.name, "menu/iceWorld");
    EXPECT_EQ(ice.lExistSaveText->text, "[ffff00]Slot 2[-]\n" + SaveSlotFiles::storedDate(2));
    // The expected text above is built with `storedDate` itself, so an empty date would match as
    // well; this check rules that out.
    EXPECT_FALSE(SaveSlotFiles::storedDate(2).empty());
    // The key save_world_3 counts from 0, so the stamp of 7 belongs to slot 4. The row still
    // counts as used because its file exists, but it has no world picture and shows the slot's
    // name without a date.
    const auto& unknown = *chooser->btnsSaves[3];
    EXPECT_EQ(unknown.worldSprite->sprite.name, "");
    EXPECT_EQ(unknown.lExistSaveText->text, "Slot 4");
}

TEST_F(SaveSlots, ANewGameStartsInTheChosenSlotAndWorldAndAsksBeforeGoingOverAUsedSlot) {
    storeSlot(3, 0);
    // Reference for the final check that neither the question nor the start of the new game
    // touched the old file.
    const std::string before = fileBytes(slotFile(3));
    auto* chooser = ChooseSaveUI::create();
    chooser->onShow();
    frames(2);

    // "No", and closing the question, keep the chooser as it was.
    click("ChooseSaveUI", "MainUIPanel/Slot3");
    frames(2);
    answer("NO");
    frames(2);
    EXPECT_NE(shown("ChooseSaveUI"), nullptr);
    EXPECT_EQ(shown("ChooseWorldPanel"), nullptr);

    click("ChooseSaveUI", "MainUIPanel/Slot3");
    frames(2);
    answer("OK");
    frames(2);
    auto* worlds = dynamic_cast<ChooseWorldPanel*>(shown("ChooseWorldPanel"));
    ASSERT_NE(worlds, nullptr);
    EXPECT_EQ(worlds->choosedSlot, 3);

    click("ChooseWorldPanel", "MainUIPanel/Cloud/PlayCloud");
    frames(2);
    // Two frames of 1/60 second have passed since the click: the active slot has already changed,
    // the scene has not. The wait below adds four frames of 0.1 seconds, enough for the scene
    // change.
    EXPECT_EQ(sceneIndex(), 1) << "the waiting panel covers the screen first";
    EXPECT_EQ(facade->activeSaveSlot, 3);
    wait(0.3f);
    EXPECT_EQ(sceneIndex(), 4) << "world 2 is played in scene 4";
    EXPECT_EQ(RuvOruz::game()->worldTypeID, 2);
    EXPECT_TRUE(RuvOruz::game()->activeFieldArray.has_value());
    EXPECT_EQ(fileBytes(slotFile(3)), before) << "the old game stays until the new one is saved";
}

TEST_F(SaveSlots, AnEmptySlotIsTakenAtOnce) {
    ChooseSaveUI::create()->onShow();
    frames(2);
    click("ChooseSaveUI", "MainUIPanel/Slot5");
    frames(2);
    EXPECT_EQ(shown(DialogUtils::dialogName), nullptr);
    auto* worlds = dynamic_cast<ChooseWorldPanel*>(shown("ChooseWorldPanel"));
    ASSERT_NE(worlds, nullptr);
    EXPECT_EQ(worlds->choosedSlot, 5);
    click("ChooseWorldPanel", "MainUIPanel/Grass/PlayGrass");
    wait(0.3f);
    // Scenes follow worlds at an offset of two: world 0, the grass world, plays in scene 2, world
    // 1 in scene 3 and world 2 in scene 4.
    EXPECT_EQ(sceneIndex(), 2);
    EXPECT_EQ(facade->activeSaveSlot, 5);
}

TEST_F(SaveSlots, ASavedSlotLoadsIntoItsWorldsSceneAndAnEmptyOneDoesNothing) {
    storeSlot(2, 1);
    auto* load = PanelMultipleSaveLoadActions::onShowAs();
    frames(2);
    click("PanelMultipleSaveLoadActions", "MainUIPanel/Slot1");
    // The same wait is enough for the real load further down, so an unchanged scene here means
    // that the tap did nothing, not that a load is still running.
    wait(0.2f);
    EXPECT_EQ(sceneIndex(), 1);
    EXPECT_NE(shown("PanelMultipleSaveLoadActions"), nullptr);

    bool cancelled = false;
    // Set before the tap that loads, so a cancel reported alongside a successful load would be
    // noticed.
    load->canceledLoadingSavingDel = [&] { cancelled = true; };
    click("PanelMultipleSaveLoadActions", "MainUIPanel/Slot2");
    wait(0.2f);
    EXPECT_EQ(sceneIndex(), 3);
    EXPECT_EQ(facade->activeSaveSlot, 2);
    EXPECT_EQ(RuvOruz::game()->worldTypeID, 1);
    EXPECT_FALSE(cancelled);
}

TEST_F(SaveSlots, AFailedLoadKeepsThePreviousGameAndNeverWritesIntoTheChosenSlot) {
    // The load panel opened from a paused game in slot 1.
    storeSlot(1, 0);
    engine.loadScene(2);
    frame();
    facade->activeSaveSlot = 1;
    facade->newGameData = newGame(0);
    // Does not own the game, which stays with `newGameData`; the pointer is kept to compare
    // identity after the failed load.
    GameSaveData* playing = facade->newGameData.get();
    playing->activeMoney = 4321;
    breakSlot(3);
    const std::string broken = fileBytes(slotFile(3));
    // Half speed differs from both a stop and normal speed, so the check after the failure can
    // tell a restored scale from one reset to 0 or 1.
    KVOUtils::updateTime(0.5f);

    PanelMultipleSaveLoadActions::onShowAs();
    frames(2);
    {
        // The failed load is expected to log a line naming the file. The wait is inside this
        // block, so a line logged during those frames falls within it too.
        ExpectLog unreadable("savedGames3");
        click("PanelMultipleSaveLoadActions", "MainUIPanel/Slot3");
        // Time stops with the tap itself, before a frame has run.
        EXPECT_EQ(engine.time().timeScale, 0.f);
        wait(0.2f);
    }
    EXPECT_EQ(sceneIndex(), 2);
    EXPECT_EQ(facade->activeSaveSlot, 1);
    EXPECT_EQ(facade->newGameData.get(), playing) << "the same game, not a reloaded one";
    EXPECT_EQ(engine.time().timeScale, 0.5f) << "time runs as it did before the tap";
    ASSERT_NE(shown(DialogUtils::dialogName), nullptr);
    answer("OK");
    frames(2);
    EXPECT_NE(shown("PanelMultipleSaveLoadActions"), nullptr) << "the load panel is back after the message";

    // If the failed load had left slot 3 active, this save would overwrite the broken file, so the
    // bytes are compared only after it.
    facade->forceSave();
    EXPECT_EQ(fileBytes(slotFile(3)), broken) << "the previous game went to its own slot only";
    EXPECT_EQ(fileBytes(slotFile(1)).empty(), false);
}

// The rows ask the files the way every save and load does, through the save system's file system: a stored slot
// that this file system cannot see is an empty row, and the temporary save goes through it as well.
TEST_F(SaveSlots, TheRowsSeeTheSlotsThroughTheSaveFiles) {
    storeSlot(2, 1);
    std::filesystem::create_directories(dataFolder.path() + "/n_save");
    std::ofstream(dataFolder.path() + "/n_save/tempSave") << "left over";
    platform::PosixFileSystem real;
    // Wraps the real file system, so a call reaches the disk unless a planned fault answers it,
    // and calls are counted by operation.
    auto faulty = std::make_shared<platform::FaultInjectingFileSystem>(real);
    RuvOruz::setSaveFileSystem(faulty);
    // Takes the faulty file system out again however the test is left. `reset` is declared after
    // `faulty` and `real`, so its destructor runs before theirs.
    struct Reset {
        ~Reset() { RuvOruz::setSaveFileSystem(nullptr); }
    } reset;
    // A persistent fault lasts until `clear`, so the result does not depend on how often
    // `slotHasGame` asks.
    faulty->plan({.operation = platform::FileOperation::Exists, .persistent = true});
    EXPECT_FALSE(SaveSlotFiles::slotHasGame(2)) << "a file the save files cannot see is no game";
    faulty->clear();
    EXPECT_TRUE(SaveSlotFiles::slotHasGame(2));
    // Earlier steps may have removed files as well, so the count is compared with this starting
    // value. One more call shows that the deletion went through the save file system, and the last
    // check that the file is gone from disk.
    const auto removes = faulty->calls(platform::FileOperation::Remove);
    SaveSlotFiles::removeTemporarySave();
    EXPECT_EQ(faulty->calls(platform::FileOperation::Remove), removes + 1);
    EXPECT_FALSE(std::filesystem::exists(dataFolder.path() + "/n_save/tempSave"));
}

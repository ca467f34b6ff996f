/*
 * Checks what the facade saves when the application is paused and resumed, and what a writer may
 * do meanwhile. Outcomes are read from the recorded hook calls, the save schedule and the slot
 * file. Ordinary saves in the background are left as requests, while saveEvenInBackground writes
 * at once.
 */
#include "tests/game/state/RuvOruzFixture.h"

using namespace ruvoruz_test;

using RuvOruzBackground = RuvOruzFixture;

TEST_F(RuvOruzBackground, UnsavedDigProgressIsSavedOnTheWayToTheBackgroundAndTheGameStaysPaused) {
    auto& facade = makeFacade();
    GameSaveData& slot = playNewGame(facade);
    facade.forceSave();

    slot.activeMoney = 4321;
    // The save above cleared earlier changes, so this mark is what makes the pause write the new
    // money.
    facade.markDigProgress();
    engine.sendApplicationPause(true);
    EXPECT_TRUE(hooks->called("pauseGame"));
    EXPECT_FALSE(facade.saveSchedule.hasUnsavedChanges());
    EXPECT_TRUE(KVOConst::isInBackground) << "the flag is back once the save is done";
    EXPECT_EQ(KVO::settingsGet("session_time", 0), KVOUtils::getTimeInMinutesAsInt());

    engine.sendApplicationPause(false);
    EXPECT_TRUE(hooks->called("needToPauseGame"));
    EXPECT_EQ(engine.time().timeScale, 0.f) << "a game scene waits for the player";

    hooks->calls.clear();
    hooks->resumeFromAd = true;
    engine.sendApplicationPause(true);
    engine.sendApplicationPause(false);
    EXPECT_FALSE(hooks->called("needToPauseGame")) << "a return from an ad shows no pause panel";

    // Loading in a new facade proves that 4321 reached the disk during the pause.
    auto& later = restart();
    ASSERT_TRUE(later.tryLoadSlot(1));
    EXPECT_EQ(RuvOruz::game()->activeMoney, 4321);
}

TEST_F(RuvOruzBackground, WithNothingPendingTheBackgroundWritesNoSlot) {
    auto& facade = makeFacade();
    playNewGame(facade);
    engine.sendApplicationPause(true);
    EXPECT_FALSE(std::filesystem::exists(slotFile(1)));
    EXPECT_TRUE(hooks->called("pauseGame"));
}

TEST_F(RuvOruzBackground, WritersOnlyRequestWhileInTheBackground) {
    auto& facade = makeFacade();
    playNewGame(facade);
    // The flag is set directly, without a pause event, so no background save runs by itself.
    KVOConst::isInBackground = true;
    facade.forceSave();
    facade.saveGame();
    EXPECT_FALSE(std::filesystem::exists(slotFile(1)));
    EXPECT_TRUE(facade.saveSchedule.isSaveRequested);
    facade.saveEvenInBackground();
    EXPECT_TRUE(std::filesystem::exists(slotFile(1)));
    EXPECT_TRUE(KVOConst::isInBackground);
}

/*
 * Drives the save schedule with times passed in as plain numbers, so no clock is involved and the
 * order of the calls matters. Marks and requests make a save due, getAction turns that into a kind
 * of save, and onSaveFailed and onSaved change what later questions answer.
 */
#include "game/state/saves/SaveSchedule.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveSchedule, DigProgressWaitsForTheIntervalAndARunningDigUpToTheLongestWait) {
    SaveSchedule schedule;
    schedule.markDigProgress();
    EXPECT_FALSE(schedule.shouldSave(19.99f));
    EXPECT_TRUE(schedule.shouldSave(20.0f));
    EXPECT_EQ(schedule.getAction(19.0f, false, true, false, false), SaveAction::None);
    // The last argument stands for a running dig: it still holds the save back at 30, past the
    // interval of 20, but no longer at 40.
    EXPECT_EQ(schedule.getAction(30.0f, false, true, false, true), SaveAction::None);
    EXPECT_EQ(schedule.getAction(40.0f, false, true, false, true), SaveAction::Everything);
    EXPECT_EQ(schedule.getAction(40.0f, true, true, false, false), SaveAction::None);
}

TEST(SaveSchedule, ARequestSavesAtOnceAndItsKindFollowsTheSlot) {
    struct Case {
        bool hasActiveSlot, isMainMenu;
        SaveAction expected;
    };
    for (const auto& [hasActiveSlot, isMainMenu, expected] :
         {Case{false, false, SaveAction::ConfigOnly}, Case{true, true, SaveAction::ConfigOnly},
          Case{true, false, SaveAction::Everything}}) {
        SaveSchedule schedule;
        schedule.requestSaveNow();
        EXPECT_TRUE(schedule.shouldSave(0.5f));
        // The time is only 0.5 and a dig is running, so the request has to pass both waits.
        EXPECT_EQ(schedule.getAction(0.5f, false, hasActiveSlot, isMainMenu, true), expected);
    }
}

TEST(SaveSchedule, TheWarningComesOncePerRunOfFailures) {
    SaveSchedule schedule;
    schedule.requestSaveNow();
    schedule.onSaveFailed(5);
    // One failure gives no warning. The second in a row does, and taking it uses it up for the
    // rest of the run.
    EXPECT_FALSE(schedule.takeFailureWarning());
    EXPECT_FALSE(schedule.shouldSave(6)) << "a failed request is retried after the interval";
    EXPECT_TRUE(schedule.shouldSave(25));
    schedule.onSaveFailed(25);
    EXPECT_TRUE(schedule.takeFailureWarning());
    EXPECT_FALSE(schedule.takeFailureWarning());
    schedule.onSaveFailed(45);
    EXPECT_FALSE(schedule.takeFailureWarning());
    // A success ends the run, so the failures at 85 and 105 count as first and second again.
    schedule.onSaved(65);
    EXPECT_FALSE(schedule.hasUnsavedChanges());
    schedule.onSaveFailed(85);
    schedule.onSaveFailed(105);
    EXPECT_TRUE(schedule.takeFailureWarning());
}

TEST(SaveSchedule, DeferralsBackgroundSavesAndImmediateLabels) {
    SaveSchedule schedule;
    EXPECT_FALSE(schedule.shouldSaveBeforeBackground(true));
    EXPECT_FALSE(schedule.shouldDeferConfigSave(true, false));
    schedule.requestSaveNow();
    EXPECT_TRUE(schedule.shouldDeferConfigSave(true, false));
    // Clearing the request leaves the dig progress as the sole reason for the next answers.
    schedule.isSaveRequested = false;
    schedule.markDigProgress();
    EXPECT_TRUE(schedule.shouldDeferConfigSave(true, false));
    EXPECT_FALSE(schedule.shouldDeferConfigSave(true, true));
    EXPECT_TRUE(schedule.shouldSaveBeforeBackground(true));
    EXPECT_FALSE(schedule.shouldSaveBeforeBackground(false));
    EXPECT_FALSE(SaveSchedule::isSavedStraightAway("digged"));
    EXPECT_FALSE(SaveSchedule::isSavedStraightAway("treasure"));
    EXPECT_TRUE(SaveSchedule::isSavedStraightAway("fuel"));
}

} // namespace

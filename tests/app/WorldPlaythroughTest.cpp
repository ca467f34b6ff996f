/*
 * Runs one drive script for each test, each in a scratch folder of its own, and then checks that a
 * named screenshot was left in the folder that the run returns. The steps and the checks along the
 * way are in the scripts, so a change of play belongs there and not here.
 */
#include "tests/app/DriveScript.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Each script plays the world with the keys and checks the cells, bars and the Mulver's cell on the way; the
// screenshots are for looking at.

TEST(WorldPlaythrough, DigsChainAndTheMulverFliesBackUpItsShaftNearTheSurface) {
    // The scratch folder is declared before the run and lives to the end of the test, so it is
    // still there when the screenshot is looked for.
    app::TemporaryFolder scratch{"mulver-world-surface"};
    const fs::path folder = testing_support::runDriveScript("world_surface.drive", scratch);
    // Only the picture's existence is tested, not what it shows. The name must match the one the
    // script gives its screenshot, so rename both together.
    EXPECT_TRUE(fs::exists(folder / "grass_surface.png"));
}

TEST(WorldPlaythrough, EachPushOfAnArrowLeavesOneLessonStepAndADigDownChainsOnlyDownwards) {
    app::TemporaryFolder scratch{"mulver-world-lesson"};
    const fs::path folder = testing_support::runDriveScript("world_start_lesson.drive", scratch);
    EXPECT_TRUE(fs::exists(folder / "start_lesson_after_a_tap.png"));
}

TEST(WorldPlaythrough, InTheBossCaveABombWaitsForTheLastOnesFreezeAndEveryBombTakenHits) {
    app::TemporaryFolder scratch{"mulver-world-boss-bombs"};
    const fs::path folder = testing_support::runDriveScript("world_boss_bombs.drive", scratch);
    EXPECT_TRUE(fs::exists(folder / "boss_bomb_waits.png"));
}

TEST(WorldPlaythrough, StonesHoldersBombsWaterAndBothWaysBackFromDeathNearTheSurface) {
    app::TemporaryFolder scratch{"mulver-world-hazards"};
    const fs::path folder = testing_support::runDriveScript("world_hazards.drive", scratch);
    EXPECT_TRUE(fs::exists(folder / "grass_death_dialog.png"));
}

TEST(WorldPlaythrough, DigsChainTheMulverFliesBackUpAndDropsHurtNearTheBottom) {
    app::TemporaryFolder scratch{"mulver-world-deep"};
    const fs::path folder = testing_support::runDriveScript("world_deep.drive", scratch);
    EXPECT_TRUE(fs::exists(folder / "cloud_deep_dropped.png"));
}

TEST(WorldPlaythrough, StonesHoldersBombsWaterAndBothWaysBackFromDeathNearTheBottom) {
    app::TemporaryFolder scratch{"mulver-world-deep-hazards"};
    const fs::path folder = testing_support::runDriveScript("world_deep_hazards.drive", scratch);
    EXPECT_TRUE(fs::exists(folder / "ice_back_at_surface.png"));
}

} // namespace

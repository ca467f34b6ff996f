#include "tests/app/DriveScript.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Each script fights the boss of one world with the keys and the quick slots, wins, sees the cave close and
// the end panel open, and goes on as the panel offers; the screenshots are for looking at.

TEST(EndingPlaythrough, GrassBossBeatenTheCaveClosesAndDiggingGoesOn) {
    app::TemporaryFolder scratch{"mulver-ending-grass"};
    const fs::path folder = testing_support::runDriveScript("world_ending_grass.drive", scratch);
    EXPECT_TRUE(fs::exists(folder / "grass_end_1920.png"));
}

TEST(EndingPlaythrough, IceBossBeatenThenTheMenuAndTheSlotLoadsWithTheCaveClosed) {
    app::TemporaryFolder scratch{"mulver-ending-ice"};
    const fs::path folder = testing_support::runDriveScript("world_ending_ice.drive", scratch);
    EXPECT_TRUE(fs::exists(folder / "ice_loaded.png"));
}

TEST(EndingPlaythrough, CloudBossBeatenThenTheMenuAndANewGameInAnotherWorld) {
    app::TemporaryFolder scratch{"mulver-ending-cloud"};
    const fs::path folder = testing_support::runDriveScript("world_ending_cloud.drive", scratch);
    EXPECT_TRUE(fs::exists(folder / "cloud_world_choice.png"));
}

} // namespace

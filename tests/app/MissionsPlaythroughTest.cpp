#include "tests/app/DriveScript.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(MissionsPlaythrough, AMissionLevelIsClaimedAndATeleportIsUsedByClicks) {
    app::TemporaryFolder scratch{"mulver-drive-missions"};
    app::TemporaryFolder data{"mulver-drive-missions-data"};
    const fs::path folder =
        testing_support::runDriveScript("play_missions.drive", scratch, data.path(), std::chrono::seconds(420));
    testing_support::expectScreenshots(folder, {"missions_tab", "mission_reward", "teleport_list"});
}

} // namespace

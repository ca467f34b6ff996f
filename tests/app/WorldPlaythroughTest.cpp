#include "tests/app/DriveScript.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Each script plays the world with the keys and checks the cells, bars and the Mulver's cell on the way; the
// screenshots are for looking at.

TEST(WorldPlaythrough, DigsChainAndTheMulverFliesBackUpItsShaftNearTheSurface) {
    app::TemporaryFolder scratch{"mulver-world-surface"};
    const fs::path folder = testing_support::runDriveScript("world_surface.drive", scratch);
    EXPECT_TRUE(fs::exists(folder / "grass_surface.png"));
}

} // namespace

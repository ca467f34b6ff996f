#include "tests/app/DriveScript.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(DriveScripts, TheBootScriptSeesTheStartUpReachTheIntro) {
    app::TemporaryFolder scratch{"mulver-drive-boot"};
    testing_support::runDriveScript("boot.drive", scratch);
}

TEST(DriveScripts, TheGameSceneScriptPlaysEachWorldAndTakesItsPictures) {
    app::TemporaryFolder scratch{"mulver-drive-scene"};
    const fs::path folder = testing_support::runDriveScript("game_scene.drive", scratch);
    for (const char* world : {"grass", "ice", "cloud"})
        for (const char* where : {"surface", "deep"})
            EXPECT_TRUE(fs::exists(folder / (std::string(world) + "_" + where + ".png"))) << world << " " << where;
}

} // namespace

#include "tests/app/DriveScript.h"

#include "framework/logging/KVOConst.h"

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

TEST(DriveScripts, AFirstLaunchInALanguageWithoutTextsAsksForOneAndTheIntroSpeaksTheChoice) {
    app::TemporaryFolder scratch{"mulver-drive-language"};
    const fs::path folder =
        testing_support::runDriveScript("play_language_start.drive", scratch, {}, std::chrono::seconds(120),
                                        {.environment = {{"LC_ALL", "ja_JP.UTF-8"}}});
    EXPECT_TRUE(fs::exists(folder / "language_intro.png"));
}

// A new player's balloons on a window of 1366x800, each tapped in flight: a seed whose first balloon carries an
// item and whose fourth carries diamonds. Fifteen minutes of play: a generous limit for a shared machine, never a
// measure of speed.
TEST(DriveScripts, ATappedBalloonPausesAndAsksThenRewardsAWatchedVideoAndResumesEveryWay) {
    app::TemporaryFolder scratch{"mulver-drive-balloons"};
    const fs::path folder = testing_support::runDriveScript(
        "play_balloons.drive", scratch, {}, std::chrono::seconds(600),
        {.startTime = testing_support::sessionDay, .windowSize = "1366x800", .seed = 10});
    for (const char* shot : {"balloon_flying", "balloon_offer", "balloon_items", "balloon_diamonds"})
        EXPECT_TRUE(fs::exists(folder / (std::string(shot) + ".png"))) << shot;
}

TEST(DriveScripts, TheDevelopmentKeyVLaunchesABalloonAtOnce) {
    if (KVOConst::isRelease) GTEST_SKIP() << "the development keys are in the development build only";
    app::TemporaryFolder scratch{"mulver-drive-dev-balloon"};
    testing_support::runDriveScript("dev_balloon.drive", scratch);
}

// Two launches on the session day: a forced update holds the start on its dialog; once the store makes the new
// version optional, the game starts.
TEST(DriveScripts, AForcedUpdateHoldsTheStartOnItsDialogAndAnOptionalOneLetsTheGameStart) {
    testing_support::playSessions(
        "mulver-drive-update",
        {{"play_update_forced.drive",
          {"update_forced", "update_forced_1920"},
          [](const fs::path& data) { testing_support::cachedVersionReply(data, "99.0.0", true); }},
         {"play_update_offered.drive",
          {"update_offered_menu"},
          [](const fs::path& data) { testing_support::cachedVersionReply(data, "99.0.0", false); }}},
        std::chrono::seconds(120));
}

} // namespace

#include "tests/app/DriveScript.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

/// A whole first session played by clicks, then a later launch through the main menu on the same saves. The
/// scripts themselves hold the expectations; a failing line fails the test with its number and reason.
TEST(Playthrough, AFirstSessionAndALaterLaunchPlayThroughEveryHudAndMenuScreen) {
    app::TemporaryFolder scratch{"mulver-playthrough"};
    const fs::path data = scratch.path() / "data";
    fs::create_directories(data);
    // The scripts are long and the machine may be shared: a generous limit, never a measure of speed.
    const auto limit = std::chrono::seconds(900);
    testing_support::runDriveScript("play_first.drive", scratch, data, limit);
    testing_support::runDriveScript("play_menu.drive", scratch, data, limit);
}

} // namespace

#include "tests/app/DriveScript.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Both scripts play on the same data folder, so the second launch finds the first game's saves and settings and
// opens the main menu.
TEST(ShopsPlaythrough, AGameIsPlayedThroughTheShopAndThePlayerPanelByClicks) {
    app::TemporaryFolder scratch{"mulver-drive-shops"};
    app::TemporaryFolder data{"mulver-drive-shops-data"};
    const fs::path folder =
        testing_support::runDriveScript("play_shops.drive", scratch, data.path(), std::chrono::seconds(420));
    for (const char* shot : {"shop_upgrades", "shop_sell", "pay_difference", "cash_back", "shop_refill", "after_shop"})
        EXPECT_TRUE(fs::exists(folder / (std::string(shot) + ".png"))) << shot;
    if (testing::Test::HasFailure()) return;
    testing_support::runDriveScript("play_shops_items.drive", scratch, data.path(), std::chrono::seconds(420));
    for (const char* shot : {"player_items", "player_chooser", "diamond_shop", "after_player_panel"})
        EXPECT_TRUE(fs::exists(folder / (std::string(shot) + ".png"))) << shot;
}

} // namespace

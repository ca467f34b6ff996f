#include "tests/app/DriveScript.h"

#include <gtest/gtest.h>

// Both scripts play on the same data folder, so the second launch finds the first game's saves and settings and
// opens the main menu.
TEST(ShopsPlaythrough, AGameIsPlayedThroughTheShopAndThePlayerPanelByClicks) {
    testing_support::playSessions(
        "mulver-drive-shops",
        {{"play_shops.drive",
          {"shop_upgrades", "shop_items", "shop_sell", "pay_difference", "cash_back", "shop_refill", "after_shop"}},
         {"play_shops_items.drive",
          {"station_items", "player_backpack", "player_chooser", "diamond_shop", "after_player_panel"}}});
}

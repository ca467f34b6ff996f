#include "tests/app/DriveScript.h"

#include <gtest/gtest.h>

#include <chrono>

/// A whole first session played by clicks, then later launches through the main menu on the same saves. The
/// scripts themselves hold the expectations; a failing line fails the test with its number and reason.
TEST(Playthrough, AFirstSessionAndALaterLaunchPlayThroughEveryHudAndMenuScreen) {
    // The scripts are long and the machine may be shared: a generous limit, never a measure of speed.
    testing_support::playSessions("mulver-playthrough",
                                  {{"play_first.drive", {}},
                                   {"play_menu.drive", {}},
                                   {"play_menu_ways.drive", {"settings_german", "slot_taken"}}},
                                  std::chrono::seconds(900));
}

/// Every HUD screen left in each other way it offers, on a game of its own.
TEST(Playthrough, EachHudScreenClosesInEveryWayItOffersWithTheGameRunningAfter) {
    testing_support::playSessions("mulver-drive-ways",
                                  {{"play_hud_ways.drive",
                                    {"help_pages", "mission_popup_tab", "upgrade_by_video", "new_look",
                                     "ad_placeholder", "compass_to_build", "diamonds_bought", "pause_without_ads"}}});
}

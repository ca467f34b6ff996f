#include "tests/app/DriveScript.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

/// Eight thousand minutes after the install all three special packs are on sale, and a new day brings an offer.
void daysLater(const std::filesystem::path& data) { testing_support::installedMinutesAgo(data, 8000); }

} // namespace

// One player's launches on one data folder: the first game plays the full-refill dialogs and the low-fuel,
// low-life and sell lessons; days later the daily offer and the pack buttons are played, two packs bought, and on each
// later day the big offer that comes once the other two are owned is closed in each way it offers.
TEST(OffersPlaythrough, TheRefillsTheLessonsThePacksAndTheDailyOffersArePlayedByClicks) {
    testing_support::playSessions(
        "mulver-drive-offers",
        {{"play_refills_lesson.drive",
          {"refill_life", "refill_fuel_again", "lesson_fuel_1", "lesson_life_2", "lesson_life_done", "lesson_sell_0"}},
         {"play_packs.drive", {"daily_offer", "packs_hud", "pack3", "pack_confirm", "pack_bought"}, daysLater},
         {"play_offer_close.drive", {"big_offer_close"}, daysLater},
         {"play_offer_cancel.drive", {"big_offer_cancel"}, daysLater},
         {"play_offer_buy.drive", {"big_offer_bought"}, daysLater}});
}

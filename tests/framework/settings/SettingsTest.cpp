/*
 * Checks the saved game record, its default wiring to the framework, and a keyed data container.
 * The record tells time, applies languages and saves through a replaceable set of services, so the
 * fixture swaps in a clock it can move and a save counter, then puts the old services back. Most
 * of the tests set a clock field, move time to just before and just after a limit, and compare the
 * answers. The record mixes units: calendar, daily and rate clocks are in minutes, while free
 * rewards and the time to the next unlock are in seconds.
 */
#include "framework/localization/KVOLocalization.h"
#include "framework/logging/KVOConst.h"
#include "framework/settings/KVOInterfaceData.h"
#include "framework/settings/KVOSavableGameConfig.h"
#include "framework/utils/KVOUtils.h"
#include "platform/device/ManualClock.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using testing_support::ExpectLog;
using R = RewardTypes;

namespace {

/// A record on a clock the test moves by hand.
struct GameConfig : testing::Test {
    // Rounded down to a whole minute: 1,700,000,000 leaves 20 seconds over, giving 1,699,999,980.
    // Without this, converting minutes() back to seconds would lose those 20 seconds and the exact
    // second counts expected in TimeToTheNextUnlock would be off.
    std::int64_t seconds = 1'700'000'000 / 60 * 60;
    // Copied by the member initializer, which runs before the constructor body replaces the
    // services. Assigning it later would save the replacements instead.
    KVOSavableGameConfig::Services saved = KVOSavableGameConfig::services();
    int saves = 0;

    GameConfig() {
        KVOSavableGameConfig::services() = {[this] { return seconds; }, {}, [this] { ++saves; }};
    }
    // The replacement lambdas capture this fixture, so they must be gone from the static services
    // before it dies.
    ~GameConfig() override { KVOSavableGameConfig::services() = saved; }
    std::int64_t minutes() const { return seconds / 60; }
    void laterMinutes(std::int64_t m) { seconds += m * 60; }
};

} // namespace

// A new record has no clocks set. The first recount sets them to the current minute, reports no
// absence and opens entry 0 of the 18, leaving entry 1 locked.
TEST_F(GameConfig, FirstRunStartsEveryClockAndUnlocksTheFirstEntry) {
    KVOSavableGameConfig config;
    EXPECT_EQ(config.rewardsListToClaim, std::vector<R>(18, R::RewardLocked));
    EXPECT_EQ(config.freeStuff, (std::array<std::int64_t, 5>{}));
    EXPECT_EQ(config.language, "English");

    config.recountGameConfigTimes();
    EXPECT_EQ(config.timeLastOpenApp, minutes());
    EXPECT_EQ(config.timeLastShowRateAppDialog, minutes());
    EXPECT_EQ(config.timeDailyRewardLast, minutes());
    EXPECT_EQ(config.timeBetweenLastOpen, 0);
    EXPECT_EQ(config.getRewardsState(0), R::RewardAvailable);
    EXPECT_EQ(config.getRewardsState(1), R::RewardLocked);
    EXPECT_EQ(config.timeLastRewardUnlocked, minutes());
}

TEST_F(GameConfig, ALongAbsenceRestartsTheDailyRun) {
    // The limit is two days, 2 * 1440 = 2880 minutes, and must be exceeded: 2880 keeps the run at
    // 2, 2881 drops it to 0. On a reset the daily clock also restarts at the present minute;
    // otherwise it keeps its old value.
    for (auto [away, reset] : {std::pair{2881, true}, std::pair{2880, false}}) {
        KVOSavableGameConfig config;
        config.recountGameConfigTimes();
        config.updateDailyRewardLastDate();
        config.updateDailyRewardLastDate();
        const auto before = config.timeDailyRewardLast;
        laterMinutes(away);
        config.recountGameConfigTimes();
        EXPECT_EQ(config.timeBetweenLastOpen, away);
        EXPECT_EQ(config.dailyRewardNumberId, reset ? 0 : 2) << away;
        EXPECT_EQ(config.timeDailyRewardLast, reset ? minutes() : before) << away;
    }
}

TEST_F(GameConfig, TheCalendarUnlocksOneEntryADay) {
    // One day is 1440 minutes and the limit is inclusive, unlike the absence limit above: 1440
    // unlocks, 1439 does not. With entries 0 and 1 claimed, entry 2 is next in line.
    for (auto [after, state] : {std::pair{1440, R::RewardAvailable}, std::pair{1439, R::RewardLocked}}) {
        KVOSavableGameConfig config;
        config.rewardsListToClaim[0] = config.rewardsListToClaim[1] = R::RewardClaimed;
        config.rewardsListToClaim[5] = R::RewardAvailable;
        // The record counts as opened just now, so the age of the reward clock is what differs
        // between the two cases.
        config.timeLastOpenApp = config.timeLastShowRateAppDialog = minutes();
        config.timeLastRewardUnlocked = minutes() - after;
        config.recountGameConfigTimes();
        EXPECT_EQ(config.getRewardsState(2), state) << after;
        EXPECT_EQ(config.getRewardsState(5), R::RewardLocked) << "later entries lock again";
        EXPECT_EQ(config.getRewardsState(1), R::RewardClaimed);
    }

    KVOSavableGameConfig config;
    config.rewardListID = 2;
    config.claimReward(4);
    // The argument is the number of reward lists, and the list id wraps around: from 2 it goes to
    // 0, then to 1. Claimed entries lock again, and the claim and this call together cause exactly
    // one save.
    config.clearAllRewardsAndStartAgain(3);
    EXPECT_EQ(config.rewardListID, 0);
    EXPECT_EQ(config.getRewardsState(4), R::RewardLocked);
    EXPECT_EQ(saves, 1);
    config.clearAllRewardsAndStartAgain(3);
    EXPECT_EQ(config.rewardListID, 1);
}

TEST_F(GameConfig, CalendarIdsOutsideItAreLoggedAndChangeNothing) {
    ExpectLog expect("because rewardsListToClaim is null or id is too big");
    KVOSavableGameConfig config;
    config.claimReward(18);
    config.unlockReward(-1);
    EXPECT_EQ(config.getRewardsState(99), R::RewardLocked);
    EXPECT_EQ(config.rewardsListToClaim, std::vector<R>(18, R::RewardLocked));
    // Valid ids are 0 to 17. Three bad calls give three log lines, and none in a release build;
    // the query still needs an answer and falls back to RewardLocked.
    EXPECT_EQ(expect.count(), KVOConst::isRelease ? 0 : 3);
    if (!KVOConst::isRelease) {
        EXPECT_TRUE(testing_support::logged("getRewardsState - Can't claim reward with id: 99 because"));
    }
}

TEST_F(GameConfig, TimeToTheNextUnlock) {
    KVOSavableGameConfig config;
    config.timeLastRewardUnlocked = minutes();
    seconds += 100;
    // A day has 86400 seconds and 100 have passed, so 86300 remain. The result is not a plain
    // countdown: -1 at the exact second, then a full day again once overdue.
    EXPECT_EQ(config.getNeedTimeToNextReview(), 86300);
    seconds += 86300;
    EXPECT_EQ(config.getNeedTimeToNextReview(), -1) << "exactly due";
    seconds += 1;
    EXPECT_EQ(config.getNeedTimeToNextReview(), 86400) << "overdue";
    std::fill(config.rewardsListToClaim.begin() + 1, config.rewardsListToClaim.end(), R::RewardClaimed);
    EXPECT_EQ(config.getNeedTimeToNextReview(), -1) << "entry 0 alone does not count";
}

TEST_F(GameConfig, DailyRateAndFreeRewardClocks) {
    KVOSavableGameConfig config;
    config.clearDailyRewardLastDate();
    // The daily dialog needs more than 800 minutes since the last reward, so 800 is refused and
    // 801 accepted.
    laterMinutes(800);
    EXPECT_FALSE(config.canShowDailyRewardDialog());
    laterMinutes(1);
    EXPECT_TRUE(config.canShowDailyRewardDialog());

    EXPECT_FALSE(config.canShowRateDialog()) << "an unset rate clock starts now";
    laterMinutes(1441);
    EXPECT_TRUE(config.canShowRateDialog());
    config.updateGameWasRateState(true);
    EXPECT_FALSE(config.canShowRateDialog());

    const auto start = seconds;
    EXPECT_TRUE(config.isFreeRewardAvailableFor(2));
    EXPECT_EQ(config.getFreeRewardTimeToRewardsInSecFor(2), -1);
    // A claim returns the second at which the twelve-hour wait ends, 12 * 3600 = 43200 from now.
    // That second itself is still too early; the reward opens one second later.
    EXPECT_EQ(config.claimFreeRewardAndSetFor(2), start + 43200);
    EXPECT_EQ(config.getFreeRewardTimeToRewardsInSecFor(2), 43200);
    seconds = start + 43200;
    EXPECT_FALSE(config.isFreeRewardAvailableFor(2));
    seconds += 1;
    EXPECT_TRUE(config.isFreeRewardAvailableFor(2));
    // There are five slots, 0 to 4. Mind the two meanings of -1: from the time query it says the
    // reward is ready, from a claim it says the id was refused.
    for (int id : {-1, 5}) {
        EXPECT_FALSE(config.isFreeRewardAvailableFor(id));
        EXPECT_EQ(config.claimFreeRewardAndSetFor(id), -1);
        EXPECT_EQ(config.getFreeRewardTimeToRewardsInSecFor(id), 999999999);
    }
}

TEST_F(GameConfig, AFailingLanguageSwitchIsLoggedAndTheNameStays) {
    ExpectLog expect("updateLanguage - error");
    std::string applied;
    KVOSavableGameConfig::services().applyLanguage = [&](const std::string& l) { applied = l; };
    KVOSavableGameConfig config;
    config.updateLanguage("Polski");
    EXPECT_EQ(applied, "Polski");
    // updateLanguage() has to catch this itself. The name is kept even though applying it failed,
    // so the record holds the requested language, not the last one applied.
    KVOSavableGameConfig::services().applyLanguage = [](const std::string&) { throw std::runtime_error("no font"); };
    config.updateLanguage("Korean");
    EXPECT_EQ(config.language, "Korean");
    EXPECT_EQ(expect.count(), KVOConst::isRelease ? 0 : 1);
}

TEST(GameConfigDefaults, TheRecordRunsOnTheFrameworksClockAndTable) {
    // Without a test's replacements the record must still tell time and switch languages.
    auto clock = std::make_shared<platform::ManualClock>(1'700'000'000'000);
    // The clock counts milliseconds, while the record must arrive at 1,700,000,000 seconds or
    // 28,333,333 minutes. The clock and the localization table are global, so the test clears both
    // at its end.
    KVOUtils::setClock(clock);
    KVOLocalization::clear();
    // The header row names the languages and the first column holds the keys, so "Polski" selects
    // the third column.
    KVOConst::localizableString = "Keys,English,Polski\nmenu_play,Play,Graj\n";
    KVOLocalization::loadLocalization();

    KVOSavableGameConfig config;
    config.recountGameConfigTimes();
    EXPECT_EQ(config.timeLastOpenApp, 1'700'000'000 / 60);
    EXPECT_TRUE(config.isFreeRewardAvailableFor(0));
    EXPECT_EQ(config.claimFreeRewardAndSetFor(0), 1'700'000'000 + 43200);
    config.updateLanguage("Polski");
    EXPECT_EQ(KVOLocalization::Get("menu_play"), "Graj");
    // No facade: there is nothing to save through, and that is no failure.
    config.clearAllRewardsAndStartAgain(3);
    EXPECT_EQ(config.rewardListID, 1);

    KVOLocalization::clear();
    KVOUtils::setClock(nullptr);
}

TEST(InterfaceData, ValuesByKeyWithDefaultsForWhatIsMissing) {
    KVOData data;
    data.addString("title", "Shop");
    data.addInt("slot", 3);
    data.addFloat("scale", 1.5f);
    auto prices = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1, 2, 3, 4, 5});
    data.addIArray("prices", prices);
    data.addFArray("weights", std::make_shared<std::vector<float>>(std::vector<float>{0.5f}));
    // A repeated key is refused, and the first value, 3, stays in place.
    EXPECT_THROW(data.addInt("slot", 4), std::invalid_argument);
    EXPECT_EQ(data.getInt("slot", 0), 3);
    EXPECT_EQ(data.getString("title", ""), "Shop");
    EXPECT_EQ(data.getFloat("scale", 0), 1.5f);
    prices->push_back(6);
    EXPECT_EQ(data.getIArrayValue("prices", 5, 7), 6) << "the array is shared, not copied";
    EXPECT_EQ(data.getIArrayValue("prices", 6, 7), 7);
    EXPECT_EQ(data.getIArrayValue("prices", -1, 7), 7);
    EXPECT_EQ(data.getFArrayValue("weights", 0, 0), 0.5f);

    EXPECT_EQ(data.getIArrayValue("missing", 0, 7), 7);
    EXPECT_EQ(data.getString("missing", "none"), "none");
    EXPECT_EQ(data.getFArray("missing"), nullptr);
    if (!KVOConst::isRelease) {
        EXPECT_TRUE(testing_support::logged("Array with key: missing doesn't exist!"));
        EXPECT_TRUE(testing_support::logged("String with key: missing doesn't exist!"));
    }
}

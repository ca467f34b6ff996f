/*
 * Keeps settings and time-based rewards up to date, taking the clock, the language switch and the
 * save from replaceable services shared by all instances. recountGameConfigTimes measures the
 * absence since the last run, restarts the daily rewards after a long one, and then advances the
 * calendar by at most one entry. The calendar, daily reward and rate dialog clocks are kept in
 * minutes, the free rewards in seconds. Of the methods here, only clearAllRewardsAndStartAgain
 * asks for a save.
 */
#include "framework/settings/KVOSavableGameConfig.h"

#include "framework/facade/KVO.h"
#include "framework/localization/KVOFontMgr.h"
#include "framework/localization/KVOLocalization.h"
#include "framework/logging/KVOConst.h"
#include "framework/logging/KVOLogController.h"
#include "framework/utils/KVOUtils.h"

#include <algorithm>

namespace {

bool knownFreeReward(int id) { return id >= 0 && id < int(KVOSavableGameConfig::kFreeRewardCount); }

/// Labels look their keys up in the framework's table, so selecting the language there switches them too.
void selectLanguage(const std::string& language) {
    KVOLocalization::Set(language);
    if (KVOFontMgr* fonts = KVOFontMgr::mgr()) fonts->forceNotifyRefreshFont();
}

void saveThroughFacade() {
    if (KVO* facade = KVO::instance()) facade->saveConfig();
}

} // namespace

KVOSavableGameConfig::Services& KVOSavableGameConfig::services() {
    // Built on first use and handed out by reference, so replacing a member changes the behaviour
    // of every configuration object.
    static Services shared{KVOUtils::getTimeInSeconds, selectLanguage, saveThroughFacade};
    return shared;
}

std::int64_t KVOSavableGameConfig::secondsNow() {
    const auto& clock = services().secondsNow;
    return clock ? clock() : KVOUtils::getTimeInSeconds();
}

void KVOSavableGameConfig::setDefValues() {
    // The platform utilities report a handheld platform, so the framework counts as running on a touch device.
    KVOConst::isTouchDevice = true;
    areAdsAvailable = true;
    timeLastOpenApp = 0;
    timeBetweenLastOpen = 0;
    timeLastRewardUnlocked = 0;
    freeStuff.fill(0);
    rewardsListToClaim.assign(kCalendarLength, RewardTypes::RewardLocked);
    // When the constructor gets here, the call reaches this class's own empty version. A subclass
    // override runs only when setDefValues is called on a fully built object.
    resetValues();
}

void KVOSavableGameConfig::recountGameConfigTimes() {
    const std::int64_t now = minutesNow();
    // On a first run the last opening becomes now, so the absence below comes out as 0 and not as
    // the whole time since 1970.
    if (timeLastOpenApp <= 0) timeLastOpenApp = now;
    if (timeLastShowRateAppDialog <= 0) {
        timeLastShowRateAppDialog = now;
        timeDailyRewardLast = now;
    }
    // The gap has to be taken before the last opening time is overwritten on the next line.
    timeBetweenLastOpen = now - timeLastOpenApp;
    timeLastOpenApp = now;
    // More than two days away: the run of daily rewards starts again.
    if (timeBetweenLastOpen > 2880) {
        // Restarting the unlock clock makes the next calendar entry wait a full day again. An
        // absence of exactly 2880 minutes does not get here; 2881 does.
        timeLastRewardUnlocked = now;
        clearDailyRewardLastDate();
    }
    updateAllRewardStates();
}

void KVOSavableGameConfig::clearDailyRewardLastDate() {
    timeDailyRewardLast = minutesNow();
    dailyRewardNumberId = 0;
}

void KVOSavableGameConfig::updateDailyRewardLastDate() {
    timeDailyRewardLast = minutesNow();
    ++dailyRewardNumberId;
}

// The limit is exclusive: 800 minutes after the last daily reward is still too early, 801 is
// enough.
bool KVOSavableGameConfig::canShowDailyRewardDialog() const { return minutesNow() - timeDailyRewardLast > 800; }

void KVOSavableGameConfig::updateAllRewardStates() {
    // Finds the first entry that is neither available nor claimed. With claimed, available,
    // locked, locked this is index 2: after 1440 minutes it becomes available and index 3 stays
    // locked. Since unlocking restarts the clock, a long absence still opens only one entry.
    auto waiting = std::find_if(rewardsListToClaim.begin(), rewardsListToClaim.end(), [](RewardTypes r) {
        return r != RewardTypes::RewardAvailable && r != RewardTypes::RewardClaimed;
    });
    if (waiting == rewardsListToClaim.end()) return;
    const auto index = waiting - rewardsListToClaim.begin();
    if (canUnlockReward(int(index))) {
        unlockReward(int(index));
        std::fill(waiting + 1, rewardsListToClaim.end(), RewardTypes::RewardLocked);
    } else {
        std::fill(waiting, rewardsListToClaim.end(), RewardTypes::RewardLocked);
    }
}

void KVOSavableGameConfig::clearAllRewardsAndStartAgain(int maxRewardsTypes) {
    std::fill(rewardsListToClaim.begin(), rewardsListToClaim.end(), RewardTypes::RewardLocked);
    // Wraps to the first list after the last one: with 3 lists, 1 moves on to 2 and 2 goes back to
    // 0.
    rewardListID = rewardListID + 1 < maxRewardsTypes ? std::uint8_t(rewardListID + 1) : std::uint8_t(0);
    timeLastRewardUnlocked = minutesNow();
    if (auto save = services().saveConfig) save();
}

// Shared bounds check of the calendar methods. A bad id is logged under the caller's name and then
// ignored, or read as locked.
bool KVOSavableGameConfig::inCalendar(int rewardID, const char* operation) const {
    if (rewardID >= 0 && std::size_t(rewardID) < rewardsListToClaim.size()) return true;
    KVOLogController::loge(std::string(operation) + " - Can't claim reward with id: " + std::to_string(rewardID) +
                           " because rewardsListToClaim is null or id is too big");
    return false;
}

void KVOSavableGameConfig::claimReward(int rewardID) {
    if (inCalendar(rewardID, "claimReward")) rewardsListToClaim[std::size_t(rewardID)] = RewardTypes::RewardClaimed;
}

void KVOSavableGameConfig::unlockReward(int rewardID) {
    if (!inCalendar(rewardID, "unlockReward")) return;
    auto& entry = rewardsListToClaim[std::size_t(rewardID)];
    // Returning early for an available or claimed entry also keeps the unlock clock from
    // restarting.
    if (entry != RewardTypes::RewardLocked) return;
    entry = RewardTypes::RewardAvailable;
    timeLastRewardUnlocked = minutesNow();
}

RewardTypes KVOSavableGameConfig::getRewardsState(int rewardID) const {
    return inCalendar(rewardID, "getRewardsState") ? rewardsListToClaim[std::size_t(rewardID)]
                                                   : RewardTypes::RewardLocked;
}

bool KVOSavableGameConfig::canUnlockReward(int /*rewardID*/) const {
    return minutesNow() - timeLastRewardUnlocked >= needTimeToUnlockInMin;
}

std::int64_t KVOSavableGameConfig::getNeedTimeToNextReview() const {
    constexpr std::int64_t day = 86400;
    const std::int64_t now = secondsNow();
    // Entry 0 is not considered; a wait of exactly 0 passes on to the next locked entry.
    for (std::size_t i = 1; i < rewardsListToClaim.size(); ++i) {
        if (rewardsListToClaim[i] != RewardTypes::RewardLocked) continue;
        // The unlock time is in minutes, hence the factor 60. An unlock 3600 seconds ago leaves
        // 86400 - 3600 = 82800 seconds.
        const std::int64_t left = day - (now - timeLastRewardUnlocked * 60);
        if (left < 0) return day;
        if (left > 0) return left;
    }
    return -1;
}

bool KVOSavableGameConfig::isFreeRewardAvailableFor(int id) const {
    if (!knownFreeReward(id)) return false;
    const std::int64_t from = freeStuff[std::size_t(id)];
    return from <= 0 || from < secondsNow();
}

std::int64_t KVOSavableGameConfig::claimFreeRewardAndSetFor(int id) {
    if (!knownFreeReward(id)) return -1;
    // A claim at second 1000000 stores 1043200, twelve hours later.
    return freeStuff[std::size_t(id)] = secondsNow() + freeStuffRefreshTime;
}

std::int64_t KVOSavableGameConfig::getFreeRewardTimeToRewardsInSecFor(int id) const {
    if (!knownFreeReward(id)) return 999999999;
    const std::int64_t from = freeStuff[std::size_t(id)], now = secondsNow();
    // With 1043200 stored, second 1003600 gives 39600. At 1043200 itself the answer is 0 and the
    // reward is not yet free; one second later it is -1, in step with isFreeRewardAvailableFor.
    return from <= 0 || from < now ? -1 : from - now;
}

void KVOSavableGameConfig::updateLastShowRateDialogDate() { timeLastShowRateAppDialog = minutesNow(); }

bool KVOSavableGameConfig::canShowRateDialog() {
    if (wasRateClicked) return false;
    const std::int64_t now = minutesNow();
    // Starting an unset clock here makes the difference 0, so the dialog first becomes possible
    // more than a day later.
    if (timeLastShowRateAppDialog <= 1) timeLastShowRateAppDialog = now;
    return now - timeLastShowRateAppDialog > needTimeToUnlockInMin;
}

void KVOSavableGameConfig::updateLanguage(const std::string& newLanguage) {
    // Stored before the switch is tried, so the choice survives a failing service, whose exception
    // is logged and goes no further.
    language = newLanguage;
    try {
        if (auto apply = services().applyLanguage) apply(newLanguage);
    } catch (...) { KVOLogController::logexc(std::current_exception(), "updateLanguage - error"); }
}

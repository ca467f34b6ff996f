/*
 * Counts how often each named offer was used today, in one preference string per name that holds a
 * day stamp and a count. Both the check and the increment compare the stored stamp with the
 * current local day, so no timer is needed to reset the counts at midnight. The cap table is only
 * consulted by the check; the increment counts on past the cap.
 */
#include "services/ads/AdvertiseUtils.h"

#include "framework/utils/KVOUtils.h"
#include "platform/device/Clock.h"
#include "platform/services/ServicePreferences.h"
#include "services/ads/AdLimitLogic.h"

#include <cmath>
#include <limits>

namespace {

using platform::ServicePreferences;

void storeToday(const std::string& name, std::int32_t count) {
    ServicePreferences::store().setString(name,
                                          std::to_string(AdvertiseUtils::todayDay()) + "|" + std::to_string(count));
    ServicePreferences::save();
}

} // namespace

const std::map<std::string, std::int32_t>& AdvertiseUtils::maxValueDict() {
    static const std::map<std::string, std::int32_t> caps = {
        {ADS_NEEDS_MORE_MONEY, 1},
        {ADS_REPAIR_REFUEL_DAILY, 1},
        {ADS_BUY_FOR_FREE, 1},
        {ADS_DOUBLE_YOUR_REWART, 2},
        {ADS_RESQUE_MULVER_BY_WATCHING, 1},
        {ADS_RESQUE_MULVER_BY_DIAMONDS, 5},
        {ADS_REWARDS_DAILY, 5},
        {ADS_DAILY_SPECIAL_GIFTS, 1},
        {ADS_BALLOON_REWARDS_DAILY, 2},
        {ERROR_UnauthorizedAccessException, 2},
    };
    return caps;
}

std::int32_t AdvertiseUtils::todayDay() {
    // The offset is taken for this very moment, so a daylight-saving change moves the day boundary
    // with it.
    const auto clock = KVOUtils::clock();
    const std::int64_t now = clock->utcNowMs();
    return AdLimitLogic::getDayStamp(AdLimitLogic::localDate(now, clock->localOffsetSeconds(now)));
}

bool AdvertiseUtils::canShowAdsFor(const std::string& name) {
    std::int32_t day = 0;
    std::int32_t count = 0;
    AdLimitLogic::parse(ServicePreferences::store().getString(name, "0|0"), day, count);
    if (isToday(day)) {
        const auto found = maxValueDict().find(name);
        // With a cap of 2, counts 0 and 1 pass and 2 is refused.
        return count < (found == maxValueDict().end() ? 0 : found->second);
    }
    storeToday(name, 0);
    return true;
}

void AdvertiseUtils::incrementAdsFor(const std::string& name) {
    std::int32_t day = 0;
    std::int32_t count = 0;
    AdLimitLogic::parse(ServicePreferences::store().getString(name, "0|0"), day, count);
    // "20250317|2" becomes "20250317|3" on the same day and "20250318|1" on the next; at the
    // largest int the count stays put instead of overflowing.
    storeToday(name, !isToday(day) ? 1 : count < std::numeric_limits<std::int32_t>::max() ? count + 1 : count);
}

std::int64_t AdvertiseUtils::getTimeFor(const std::string& name) {
    const float stored = ServicePreferences::store().getFloat(name + "_time", float(KVOUtils::getTimeInMinutes()));
    return std::int64_t(std::trunc(stored));
}

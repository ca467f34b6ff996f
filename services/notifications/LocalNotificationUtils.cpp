/*
 * Supplies the game's entries for the notification table and schedules them itself, so the base
 * class's default loop is bypassed. The calculate methods give the minutes until due, 0 meaning
 * none; the afternoon rule then shifts that delay and the base's schedule methods send it. Whether
 * free diamonds are left comes from a process-wide check set through setDailyDiamondsAvailable.
 */
#include "services/notifications/LocalNotificationUtils.h"

#include "framework/localization/KVOLoc.h"
#include "framework/logging/KVOLogController.h"
#include "framework/utils/KVOUtils.h"
#include "platform/services/ServicePreferences.h"

MULVER_REGISTER_COMPONENT(LocalNotificationUtils)

namespace {

std::function<bool()>& diamondsAvailable() {
    static std::function<bool()> available;
    return available;
}

} // namespace

LocalNotificationUtils* LocalNotificationUtils::get() {
    return dynamic_cast<LocalNotificationUtils*>(localNotification());
}

void LocalNotificationUtils::setDailyDiamondsAvailable(std::function<bool()> available) {
    diamondsAvailable() = std::move(available);
}

void LocalNotificationUtils::addAllNotifications() {
    notificationDictionary.emplace_back(int(MulverNotificationType::DailyComeBack), [this](std::int64_t now) {
        return calculateNotificationForDailyComeBack(now);
    });
    notificationDictionary.emplace_back(int(MulverNotificationType::DailyFreeDiamondsAds),
                                        [this](std::int64_t now) { return calculateNotificationForFreeRewards(now); });
}

bool LocalNotificationUtils::onUpdateLocalNotification() {
    const std::int64_t now = KVOUtils::getTimeInMinutesAsInt();
    const auto table = notificationDictionary;
    for (const auto& [id, dueIn] : table) {
        if (!dueIn) continue;
        const std::int64_t t = getTimeIfItIsNightTime(now, dueIn(now));
        if (t <= 0) continue;
        const std::string title = KVOLoc::Get("notification_title");
        const auto key = notificationDescID.find(MulverNotificationType(id));
        const std::string text = KVOLoc::Get(key == notificationDescID.end() ? std::string() : key->second);
        if (id == int(MulverNotificationType::DailyComeBack))
            scheduleNotificationRepeating(minutesToSeconds(t), comeBackRepeatSeconds, title, text, id, std::nullopt);
        else
            scheduleNotification(minutesToSeconds(t), title, text, id, std::nullopt);
        platform::ServicePreferences::store().setString("local_notification_" + std::to_string(id), std::to_string(id));
        platform::ServicePreferences::save();
    }
    return true;
}

void LocalNotificationUtils::handleNotificationClicked(const std::string& notification, int) {
    KVOLogController::loge("NOT: " + notification);
}

int LocalNotificationUtils::localHour(std::int64_t minutesSince2010) {
    const std::int64_t utcMs = toUnixMs(minutesSince2010);
    // The offset is looked up for the moment itself, not for now, since the two can differ, as
    // when daylight saving changes in between.
    return hourOf(minutesSince2010, KVOUtils::clock()->localOffsetSeconds(utcMs));
}

std::int64_t LocalNotificationUtils::getTimeIfItIsNightTime(std::int64_t nowTime, std::int64_t timeLeft) {
    if (timeLeft <= 0) return timeLeft;
    const int hour = localHour(nowTime + timeLeft);
    // Whole hours are added, keeping the minute: 09:40 has hour 9, gains 900 - 540 = 360 minutes
    // and becomes 15:40.
    return hour <= 14 ? timeLeft + (900 - 60 * hour) : timeLeft;
}

std::int64_t LocalNotificationUtils::calculateNotificationForDailyComeBack(std::int64_t timeNowInMinutes) {
    // With no stored start, last equals now and the result is 1440. A start 600 minutes ago gives
    // 840; one more than a day ago gives a negative value, which is raised to 0 and so schedules
    // nothing.
    const std::int64_t last =
        platform::ServicePreferences::store().getInt("time_LastGameOpen", std::int32_t(timeNowInMinutes));
    const std::int64_t dueIn = last + 1440 - timeNowInMinutes;
    return dueIn < 0 ? 0 : dueIn;
}

std::int64_t LocalNotificationUtils::calculateNotificationForFreeRewards(std::int64_t timeNowInMinutes) {
    const auto& available = diamondsAvailable();
    if (!available || available()) return 0;
    // With an unchanged offset this lands between 08:05 and 09:04 on the next local day: at 20:30
    // it gives 3 * 60 + 545 = 725 minutes, which is 08:35. The afternoon rule then moves that to
    // 15:35.
    return (23 - localHour(timeNowInMinutes)) * 60 + 545;
}

#pragma once

#include "services/notifications/KVOLocalNotifications.h"
#include "services/notifications/MulverNotificationType.h"

#include <functional>
#include <map>
#include <string>

/// The game's notifications: the come-back notification 24 hours after the last start, repeating every 62
/// hours, and the free-diamonds notification the next day once today's rewarded ads for diamonds are used up.
/// None of them first fires before 15:00 local time.
class LocalNotificationUtils : public KVOLocalNotifications {
    MULVER_COMPONENT(LocalNotificationUtils, KVOLocalNotifications)
public:
    static constexpr std::int32_t comeBackRepeatSeconds = 223200;

    std::map<MulverNotificationType, std::string> notificationDescID = {
        {MulverNotificationType::DailyComeBack, "notification_DailyComeBack"},
        {MulverNotificationType::DailyFreeDiamondsAds, "notification_DailyFreeDiamondsAds"},
        {MulverNotificationType::SpecialOffersSales, "notification_SpecialOffersSales"},
    };

    static LocalNotificationUtils* get();

    void addAllNotifications() override;
    bool onUpdateLocalNotification() override;
    void handleNotificationClicked(const std::string& notification, int notifyId) override;
    /// The afternoon rule: a due time at 14:59 local or earlier moves into the 15 o'clock hour.
    std::int64_t getTimeIfItIsNightTime(std::int64_t nowTime, std::int64_t timeLeft) override;

    std::int64_t calculateNotificationForDailyComeBack(std::int64_t timeNowInMinutes);
    std::int64_t calculateNotificationForFreeRewards(std::int64_t timeNowInMinutes);
    std::int64_t calcDebug(std::int64_t) { return 1; }

    /// Whether today's rewarded ads for diamonds are still to be had; the ads' daily cap installs its check
    /// (which also starts a new day for the cap). Without one they count as available.
    static void setDailyDiamondsAvailable(std::function<bool()> available);

private:
    /// The local hour of a moment in minutes since 2010.
    static int localHour(std::int64_t minutesSince2010);
};

#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/services/NotificationService.h"
#include "platform/storage/JsonRecord.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// The manager of local notifications, a scene component: it keeps a table from notification id to a function
/// that says in how many minutes that notification is due. The table is rebuilt every time the app gains
/// focus, which also cancels everything scheduled; losing focus schedules the due notifications when the player
/// allows notifications. Every call into the service is guarded: notifications never stop the game.
class KVOLocalNotifications : public platform::Component {
    MULVER_COMPONENT(KVOLocalNotifications, platform::Component)
public:
    static inline const std::string NOTIFICATION_TYPE = "notify_type";
    static inline const std::string SMALL_ICON = "icon_0";
    static inline const std::string LARGE_ICON = "icon_1";

    /// Minutes from now until the notification is due; 0 or less schedules nothing. `nowTimeInMinutes` counts
    /// from 2010-01-01 00:00 UTC.
    using LocalNotifyCheckingDelegate = std::function<std::int64_t(std::int64_t nowTimeInMinutes)>;
    /// Text members in the order they were added.
    using UserData = std::vector<std::pair<std::string, std::string>>;

    /// Notification id to due-time function, in the order they were added.
    std::vector<std::pair<int, LocalNotifyCheckingDelegate>> notificationDictionary;

    /// The last manager created; null when none.
    static KVOLocalNotifications* localNotification();

    /// Whether notifications may be scheduled now; when the player switched them off, everything scheduled is
    /// cancelled as well.
    bool canShowNotification();
    void cancelAllNotifications();
    /// The channel and the permission request, once per process.
    static void initializeCenter();
    static std::optional<std::string> appWasOpenFromNotification();
    /// The default scheduling pass, with the framework's night rule.
    void updateLocalNotification();

    void scheduleNotification(std::int32_t toShowTimeInSeconds, const std::string& title, const std::string& text,
                              int notifyId, std::optional<UserData> userData);
    void scheduleNotificationRepeating(std::int32_t firstTriggerInSeconds, std::int32_t intervalSeconds,
                                       const std::string& title, const std::string& text, int notifyId,
                                       std::optional<UserData> userData);
    /// First after 48 hours, then every 48 hours.
    void scheduleNotificationRepeatingDefaultDaily(const std::string& title, const std::string& text, int notifyId,
                                                   std::optional<UserData> userData);
    static void send(const std::string& title, const std::string& text, std::chrono::seconds delay,
                     std::optional<std::chrono::seconds> repeatInterval, std::optional<std::string> customData);

    /// Adds "notify_type" (the id in decimal) and "badge" "1", creating the data when there is none.
    static UserData& attachToCustomData(int dnType, std::optional<UserData>& userData);
    static std::optional<std::string> toJSONString(const std::optional<UserData>& userData);
    /// A JSON array text as values; none for an empty text, another kind of JSON or unreadable text.
    static std::optional<platform::Json> fromNotificationStringToObjects(std::string_view text);
    /// The framework's night rule: a due time between 00:00 and 07:59 UTC moves into the 8 o'clock hour.
    virtual std::int64_t getTimeIfItIsNightTime(std::int64_t nowTime, std::int64_t timeLeft);

    virtual void addAllNotifications() {}
    /// Schedules one notification `timeLeftToShow` seconds from now.
    virtual void updateLocalNotificationShow(int /*notifyId*/, std::int64_t /*timeLeftToShow*/) {}
    virtual void handleNotificationClicked(const std::string& /*notification*/, int /*notifyId*/) {}
    /// True when the subclass has scheduled everything itself.
    virtual bool onUpdateLocalNotification() { return false; }
    virtual void onAwake() {}

    void onCreated() override;
    void onStarted() override;
    void onFocused(bool focused) override;
    void onDestroyed() override;

    /// The service in use: the local one in the data folder unless replaced. Null puts the local one back.
    static void setService(std::shared_ptr<platform::NotificationService> service);
    static platform::NotificationService& service();
    /// Whether the player allows notifications; the game installs its setting. Allowed when none is installed.
    static void setNotificationsEnabled(std::function<bool()> enabled);
    /// The player's setting as installed; asking changes nothing.
    static bool areNotificationsEnabled();
    /// Forgets that the channel was registered, as a new process would.
    static void resetProcessState();

    /// Seconds of a time in minutes, bounded to what the service's 32-bit delays hold.
    static std::int32_t minutesToSeconds(std::int64_t minutes);
    /// The hour (0 to 23) of a moment given in minutes since 2010-01-01 00:00 UTC, with `offsetSeconds` added.
    static int hourOf(std::int64_t minutesSince2010, std::int64_t offsetSeconds);
    /// Milliseconds since 1970 of a moment given in minutes since 2010-01-01 00:00 UTC.
    static std::int64_t toUnixMs(std::int64_t minutesSince2010);
};

/*
 * Plans local notifications around the app's focus changes: gaining focus drops the schedule and
 * rebuilds the table, and losing focus turns table entries into delays in minutes, shifts them by
 * the overridable night rule and passes them on in seconds. The schedule methods first ask
 * canShowNotification, then write the id into the custom data, and meet in send, which fills the
 * record for the service. The service, the enabled setting, the current manager and the channel
 * flag are shared by the whole process, not held per component.
 */
#include "services/notifications/KVOLocalNotifications.h"

#include "framework/facade/KVO.h"
#include "framework/files/KVOFilesUtils.h"
#include "framework/logging/KVOConst.h"
#include "framework/logging/KVOLogController.h"
#include "framework/utils/KVOUtils.h"
#include "platform/services/LocalNotificationService.h"

#include <limits>
#include <stdexcept>

MULVER_REGISTER_COMPONENT(KVOLocalNotifications)

namespace {

constexpr std::int64_t kUnix2010Seconds = 1'262'304'000;
constexpr const char* kChannelId = "channel_id";
constexpr std::chrono::seconds kTwoDays{48 * 3600};

KVOLocalNotifications* manager = nullptr;
bool channelRegistered = false;

std::shared_ptr<platform::NotificationService>& installed() {
    static std::shared_ptr<platform::NotificationService> service;
    return service;
}

std::function<bool()>& enabledSetting() {
    static std::function<bool()> enabled;
    return enabled;
}

// Logs whatever the call throws and then returns normally, so the code after a guarded call runs
// on failure too and must cope with results that were not set.
template <class Call>
void guarded(const char* context, Call call) {
    try {
        call();
    } catch (...) { KVOLogController::logexc(std::current_exception(), context); }
}

} // namespace

KVOLocalNotifications* KVOLocalNotifications::localNotification() { return manager; }

void KVOLocalNotifications::setService(std::shared_ptr<platform::NotificationService> service) {
    installed() = std::move(service);
}

// Builds the default service on the first call, and again after setService was given null. The
// path is read from gameSavePath at that moment, so the folder must be set by then. Fetch the
// reference anew after setService, which may destroy the object behind an older one.
platform::NotificationService& KVOLocalNotifications::service() {
    if (!installed()) {
        const std::string path = KVOConst::gameSavePath + "notifications.json";
        installed() = std::make_shared<platform::LocalNotificationService>(KVOFilesUtils::fileSystem(), path);
    }
    return *installed();
}

void KVOLocalNotifications::setNotificationsEnabled(std::function<bool()> enabled) {
    enabledSetting() = std::move(enabled);
}

void KVOLocalNotifications::resetProcessState() { channelRegistered = false; }

void KVOLocalNotifications::onCreated() { manager = this; }

void KVOLocalNotifications::onDestroyed() {
    // A newer manager may have taken the pointer already; destroying the older one must then leave
    // it alone.
    if (manager == this) manager = nullptr;
}

void KVOLocalNotifications::onStarted() {
    initializeCenter();
    if (auto opened = appWasOpenFromNotification()) handleNotificationClicked(*opened, -1);
}

bool KVOLocalNotifications::areNotificationsEnabled() {
    const auto& enabled = enabledSetting();
    return !enabled || enabled();
}

bool KVOLocalNotifications::canShowNotification() {
    // Without a KVO instance the answer is no before the setting is asked, and the existing
    // schedule is left alone.
    if (!KVO::instance()) return false;
    if (areNotificationsEnabled()) return true;
    cancelAllNotifications();
    return false;
}

void KVOLocalNotifications::onFocused(bool focused) {
    if (!focused) {
        updateLocalNotification();
        return;
    }
    // Rebuilt whatever the switch says, so that switching notifications on finds a full table.
    cancelAllNotifications();
    // addAllNotifications may append to the table, so without this clear each return to the app
    // could add the same ids again.
    notificationDictionary.clear();
    addAllNotifications();
}

void KVOLocalNotifications::cancelAllNotifications() {
    guarded("KVOLocalNotifications.cancelAllNotifications", [] { service().cancelAll(); });
}

void KVOLocalNotifications::initializeCenter() {
    if (channelRegistered) return;
    // Set before the attempt, so a failure is logged and not retried until resetProcessState. Both
    // calls share one guard: when registerChannel throws, requestPermission is skipped.
    channelRegistered = true;
    guarded("KVOLocalNotifications.initializeCenter", [] {
        service().registerChannel({kChannelId, "Default Channel", "Generic notifications", 4});
        service().requestPermission();
    });
}

std::optional<std::string> KVOLocalNotifications::appWasOpenFromNotification() {
    std::optional<std::string> data;
    guarded("KVOLocalNotifications.appWasOpenFromNotification", [&] { data = service().openedFrom(); });
    return data;
}

void KVOLocalNotifications::updateLocalNotification() {
    // The order matters: the subclass hook runs only when notifications are allowed, and its true
    // answer ends the pass before the default loop.
    if (!canShowNotification() || onUpdateLocalNotification()) return;
    const std::int64_t now = KVOUtils::getTimeInMinutesAsInt();
    const auto table = notificationDictionary; // a due-time function may change the table
    for (const auto& [id, dueIn] : table) {
        if (!dueIn) continue;
        const std::int64_t t = getTimeIfItIsNightTime(now, dueIn(now));
        if (t > 0) updateLocalNotificationShow(id, minutesToSeconds(t));
    }
}

std::int64_t KVOLocalNotifications::getTimeIfItIsNightTime(std::int64_t nowTime, std::int64_t timeLeft) {
    // Zero and negative values mean nothing to schedule; shifting them could make them positive
    // and schedule a notification after all.
    if (timeLeft <= 0) return timeLeft;
    const int hour = hourOf(nowTime + timeLeft, 0);
    // Whole hours are added, so the minute within the hour is kept: a due time of 03:20 has hour
    // 3, gains 480 - 180 = 300 minutes and becomes 08:20.
    return hour >= 8 ? timeLeft : timeLeft + (480 - 60 * hour);
}

void KVOLocalNotifications::scheduleNotification(std::int32_t toShowTimeInSeconds, const std::string& title,
                                                 const std::string& text, int notifyId,
                                                 std::optional<UserData> userData) {
    if (!canShowNotification()) return;
    // Must come before toJSONString: it creates the data when the caller gave none, so the id is
    // written even then. The parameter is a copy, which leaves the caller's data untouched.
    attachToCustomData(notifyId, userData);
    send(title, text, std::chrono::seconds(toShowTimeInSeconds), std::nullopt, toJSONString(userData));
}

void KVOLocalNotifications::scheduleNotificationRepeating(std::int32_t firstTriggerInSeconds,
                                                          std::int32_t intervalSeconds, const std::string& title,
                                                          const std::string& text, int notifyId,
                                                          std::optional<UserData> userData) {
    if (!canShowNotification()) return;
    attachToCustomData(notifyId, userData);
    send(title, text, std::chrono::seconds(firstTriggerInSeconds), std::chrono::seconds(intervalSeconds),
         toJSONString(userData));
}

void KVOLocalNotifications::scheduleNotificationRepeatingDefaultDaily(const std::string& title, const std::string& text,
                                                                      int notifyId, std::optional<UserData> userData) {
    if (!canShowNotification()) return;
    attachToCustomData(notifyId, userData);
    send(title, text, kTwoDays, kTwoDays, toJSONString(userData));
}

void KVOLocalNotifications::send(const std::string& title, const std::string& text, std::chrono::seconds delay,
                                 std::optional<std::chrono::seconds> repeatInterval,
                                 std::optional<std::string> customData) {
    guarded("KVOLocalNotifications.send", [&] {
        platform::NotificationRecord record;
        record.title = title;
        record.text = text;
        record.smallIcon = SMALL_ICON;
        record.largeIcon = LARGE_ICON;
        // The delay becomes an absolute time in milliseconds: 60 seconds adds 60,000 to the
        // current time. A negative delay is not raised to zero and gives a time in the past.
        record.fireTimeMs =
            KVOUtils::getTimeInMiliseconds() + std::chrono::duration_cast<std::chrono::milliseconds>(delay).count();
        if (repeatInterval) record.repeatIntervalSeconds = repeatInterval->count();
        record.customData = std::move(customData);
        service().send(record, kChannelId);
    });
}

KVOLocalNotifications::UserData& KVOLocalNotifications::attachToCustomData(int dnType,
                                                                           std::optional<UserData>& userData) {
    if (!userData) userData.emplace();
    const auto put = [&](const std::string& key, std::string value) {
        // A key already present keeps its place and gets the new value, so a caller's own
        // notify_type or badge is overridden rather than doubled.
        for (auto& [k, v] : *userData)
            if (k == key) {
                v = std::move(value);
                return;
            }
        userData->emplace_back(key, std::move(value));
    };
    put(NOTIFICATION_TYPE, std::to_string(dnType));
    put("badge", "1");
    return *userData;
}

std::optional<std::string> KVOLocalNotifications::toJSONString(const std::optional<UserData>& userData) {
    if (!userData) return std::nullopt;
    try {
        platform::Json json = platform::Json::object();
        for (const auto& [key, value] : *userData) json[key] = value;
        return json.dump();
    } catch (...) {
        KVOLogController::logexc(std::current_exception(), "Error in KVOLocalNotifications toJSONString");
        return std::nullopt;
    }
}

std::optional<platform::Json> KVOLocalNotifications::fromNotificationStringToObjects(std::string_view text) {
    if (text.empty()) return std::nullopt;
    try {
        platform::Json json = platform::parseJsonText(text);
        // Throwing sends unreadable text to the catch below, where it is logged; readable JSON
        // that is not an array returns none without a log entry.
        if (json.is_discarded()) throw std::invalid_argument("the text is not readable JSON");
        if (!json.is_array()) return std::nullopt;
        return json;
    } catch (...) {
        KVOLogController::logexc(std::current_exception(), "Error in KVOLocalNotifications fromStringToDictionary");
        return std::nullopt;
    }
}

std::int32_t KVOLocalNotifications::minutesToSeconds(std::int64_t minutes) {
    constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max();
    if (minutes <= 0) return 0;
    // Compared before multiplying, so the product cannot exceed 32 bits. The bound is
    // 2,147,483,647 / 60 = 35,791,394 minutes: from there on the result is the maximum, while
    // 35,791,393 still gives 2,147,483,580.
    return minutes >= limit / 60 ? std::int32_t(limit) : std::int32_t(minutes * 60);
}

int KVOLocalNotifications::hourOf(std::int64_t minutesSince2010, std::int64_t offsetSeconds) {
    // 2010-01-01 00:00 UTC falls on a day boundary, so the hour of the day follows from the minutes alone.
    const std::int64_t minutes = minutesSince2010 + offsetSeconds / 60;
    // The remainder keeps the sign of its left side in C++, so 1440 is added for moments before
    // 2010: -30 becomes 1410, which is hour 23.
    const std::int64_t ofDay = ((minutes % 1440) + 1440) % 1440;
    return int(ofDay / 60);
}

std::int64_t KVOLocalNotifications::toUnixMs(std::int64_t minutesSince2010) {
    return (kUnix2010Seconds + minutesSince2010 * 60) * 1000;
}

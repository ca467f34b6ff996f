#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

/// One notification as the service takes it.
struct NotificationRecord {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// When it first shows, in milliseconds since 1970-01-01 00:00 UTC.
    std::int64_t fireTimeMs = 0;
    std::optional<std::int64_t> repeatIntervalSeconds;
    std::optional<std::string> customData;
};

/// The device's local notification service.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void registerChannel(const NotificationChannel& channel) = 0;
    virtual void requestPermission() = 0;
    virtual void send(const NotificationRecord& notification, const std::string& channelId) = 0;
    /// Every scheduled and every shown notification of the app.
    virtual void cancelAll() = 0;
    /// The custom data of the notification that opened the app; none when it was opened otherwise.
    virtual std::optional<std::string> openedFrom() = 0;
};

} // namespace platform

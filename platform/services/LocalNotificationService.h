#pragma once

#include "platform/services/NotificationService.h"
#include "platform/storage/FileSystem.h"

#include <vector>

namespace platform {

/// The notification service kept on this machine: the schedule lives in one JSON file in the data folder,
/// [{"channel":..,"title":..,"text":..,"fireTimeMs":..,"repeatSeconds":..,"customData":..},...], so that what
/// the game would have shown can be inspected; nothing is shown on the desktop. Which notification opened the
/// app is told by whoever starts it (`setOpenedFrom`).
class LocalNotificationService : public NotificationService {
public:
    struct Scheduled {
        std::string channelId;
        NotificationRecord notification;
    };

    LocalNotificationService(FileSystem& files, std::string path);

    void registerChannel(const NotificationChannel& channel) override { channels_.push_back(channel); }
    void requestPermission() override { ++permissionRequests_; }
    void send(const NotificationRecord& notification, const std::string& channelId) override;
    void cancelAll() override;
    std::optional<std::string> openedFrom() override { return openedFrom_; }

    void setOpenedFrom(std::optional<std::string> customData) { openedFrom_ = std::move(customData); }
    const std::vector<Scheduled>& scheduled() const { return scheduled_; }
    const std::vector<NotificationChannel>& channels() const { return channels_; }
    int permissionRequests() const { return permissionRequests_; }

private:
    void load();
    void store();

    FileSystem& files_;
    std::string path_;
    std::vector<Scheduled> scheduled_;
    std::vector<NotificationChannel> channels_;
    int permissionRequests_ = 0;
    std::optional<std::string> openedFrom_;
};

} // namespace platform

#pragma once

#include "services/notifications/MulverNotificationType.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

/// Notification types received by name (remote pushes).
class NotificationUtils {
public:
    static const std::vector<std::pair<std::string, MulverNotificationType>>& pushTypesAvailable();

    static MulverNotificationType stringToNotificationType(const std::string& name);
    /// The special-offer dialog for the sales and free-diamonds types, when notifications are allowed.
    static void handlePushType(MulverNotificationType type);
    /// The preference text "push_token" (the device's push address); "N/A" when there is none.
    static std::string getPushID();
    static std::string getIfExist(const std::string& name,
                                  const std::vector<std::pair<std::string, std::string>>& data);

    /// Shows the special-offer dialog; the game installs it.
    static void setSpecialOfferDialog(std::function<void()> show);
};

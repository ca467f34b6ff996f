/*
 * Maps push names to notification types and opens the special-offer dialog for the types that lead
 * to it. The result of stringToNotificationType fits handlePushType, where Unknown has no effect.
 * The dialog is a process-wide function that setSpecialOfferDialog must have installed, or nothing
 * is shown.
 */
#include "services/notifications/NotificationUtils.h"

#include "framework/facade/KVO.h"
#include "platform/services/ServicePreferences.h"
#include "services/notifications/KVOLocalNotifications.h"

namespace {

std::function<void()>& specialOfferDialog() {
    static std::function<void()> show;
    return show;
}

} // namespace

const std::vector<std::pair<std::string, MulverNotificationType>>& NotificationUtils::pushTypesAvailable() {
    static const std::vector<std::pair<std::string, MulverNotificationType>> types = {
        {"DailyComeBack", MulverNotificationType::DailyComeBack},
        {"SpecialOffersSales", MulverNotificationType::SpecialOffersSales},
        {"DailyFreeDiamondsAds", MulverNotificationType::DailyFreeDiamondsAds},
    };
    return types;
}

MulverNotificationType NotificationUtils::stringToNotificationType(const std::string& name) {
    for (const auto& [key, type] : pushTypesAvailable())
        if (key == name) return type;
    return MulverNotificationType::Unknown;
}

void NotificationUtils::handlePushType(MulverNotificationType type) {
    // Asks the setting only; canShowNotification would also cancel the schedule when notifications
    // are off.
    if (!KVO::instance() || !KVOLocalNotifications::areNotificationsEnabled()) return;
    if (type != MulverNotificationType::SpecialOffersSales && type != MulverNotificationType::DailyFreeDiamondsAds)
        return;
    // Runs a copy, so the dialog code may itself call setSpecialOfferDialog without destroying the
    // function being executed.
    if (auto show = specialOfferDialog()) show();
}

std::string NotificationUtils::getPushID() {
    return platform::ServicePreferences::store().getString("push_token", "N/A");
}

std::string NotificationUtils::getIfExist(const std::string& name,
                                          const std::vector<std::pair<std::string, std::string>>& data) {
    if (name.empty()) return "";
    // The first match wins, and the caller cannot tell an absent key from an empty value.
    for (const auto& [key, value] : data)
        if (key == name) return value;
    return "";
}

void NotificationUtils::setSpecialOfferDialog(std::function<void()> show) { specialOfferDialog() = std::move(show); }

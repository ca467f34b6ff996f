/*
 * Holds the helpers back ends share for deciding whether to send an event and how to spell its
 * name.
 */
#include "services/analytics/KVOBaseGameAnalytics.h"

#include "framework/logging/KVOConst.h"
#include "framework/utils/KVOUtils.h"
#include "platform/services/ServicePreferences.h"

#include <cctype>

bool KVOBaseGameAnalytics::canSendEvent() { return !KVOUtils::isEditor() && KVOConst::isRelease; }

std::string KVOBaseGameAnalytics::convertEventName(std::string_view name) {
    std::string converted;
    // "Ad-Open v1.2" becomes "ad_open_v12".
    for (char c : name) {
        if (c == '.') continue;
        converted += c == '-' || c == ' ' ? '_' : char(std::tolower(static_cast<unsigned char>(c)));
    }
    return converted;
}

// Reads the mark without writing it; the sender has to save the day itself. An empty name has no
// mark and passes.
bool KVOBaseGameAnalytics::canSendEventToday(const std::string& eventName) {
    if (eventName.empty()) return true;
    return platform::ServicePreferences::store().getInt(eventName, -1) != KVOUtils::getTodaysDay();
}

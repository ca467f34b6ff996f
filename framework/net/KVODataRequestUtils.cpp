/*
 * Decides whether the device is online by asking a list of addresses in turn until one succeeds.
 * Two lists share one mutex: the one set by code wins, and the one from the account settings
 * serves while the first is empty. The probe works on a copy of the list and publishes its outcome
 * through the atomics of `KVOConst`, so no lock is held during network waits.
 */
#include "framework/net/KVODataRequestUtils.h"

#include "framework/logging/KVOConst.h"
#include "framework/logging/KVOLogController.h"
#include "framework/net/TimeoutWebClient.h"
#include "platform/services/AccountSettings.h"

#include <mutex>

namespace {

std::mutex urlsLock;
std::vector<std::string>& urls() {
    static std::vector<std::string> list;
    return list;
}
std::vector<std::string>& settingsList() {
    static std::vector<std::string> list;
    return list;
}

const char* shown(bool value) { return value ? "True" : "False"; }

/// The addresses of the account settings' section "connectivity": {"checkUrls": ["https://...", ...]}.
std::vector<std::string> settingsUrls() {
    std::vector<std::string> found;
    const platform::Json& sections = platform::AccountSettings::current().otherSections;
    const auto section = sections.find("connectivity");
    // A missing section or one of another type yields an empty list, not an error.
    if (section == sections.end() || !section->is_object()) return found;
    const auto list = section->find("checkUrls");
    if (list == section->end() || !list->is_array()) return found;
    for (const auto& url : *list)
        if (url.is_string() && !url.get<std::string>().empty()) found.push_back(url.get<std::string>());
    return found;
}

} // namespace

void KVODataRequestUtils::setInternetCheckUrls(std::vector<std::string> newUrls) {
    std::lock_guard guard(urlsLock);
    urls() = std::move(newUrls);
}

std::vector<std::string> KVODataRequestUtils::internetCheckUrls() {
    std::lock_guard guard(urlsLock);
    return urls().empty() ? settingsList() : urls();
}

void KVODataRequestUtils::readSettings() {
    // The settings are read before the lock is taken, so a worker asking for the list waits only
    // for the move.
    std::vector<std::string> fromSettings = settingsUrls();
    std::lock_guard guard(urlsLock);
    settingsList() = std::move(fromSettings);
}

void KVODataRequestUtils::checkInternetConnection() {
    // The exchange sets the flag and returns its old value in one step, so of two simultaneous
    // callers just one goes on; a separate test and write could let both through.
    if (KVOConst::isChecking.exchange(true)) return;
    KVOLogController::logi(std::string("Starting checking internet connection (") +
                           shown(KVOConst::isInternetConnection) + ")");
    // Readers keep seeing the previous outcome until the probe returns.
    KVOConst::isInternetConnection = getHtmlFromUrl();
    KVOLogController::logi(std::string("Internet status - ") + shown(KVOConst::isInternetConnection));
    KVOConst::isChecking = false;
}

bool KVODataRequestUtils::getHtmlFromUrl() {
    const std::vector<std::string> addresses = internetCheckUrls();
    if (addresses.empty()) return true;
    for (const std::string& address : addresses) {
        try {
            // A silent address can hold the worker for up to about 5 seconds, the 3-second timeout
            // plus the client's 2-second margin, so three of them can take about 15.
            if (TimeoutWebClient().openRead(address)) return true;
        } catch (const std::exception&) {
            // A failed address is simply the next one's turn.
        }
    }
    return false;
}

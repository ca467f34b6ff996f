/*
 * Runs the start-up check: onStartInit() requests the configuration, onReply() stores the record
 * and lets onFetchSucceeded() compare versions, and startGame() continues unless an update is
 * required. The handlers and appVersion must be set before onStartInit(), because a cached or
 * offline reply arrives before it returns. The getters read the stored record and fall back to
 * empty values without one.
 */
#include "services/remote_config/KVOBaseInitializer.h"

#include "services/remote_config/AppUpdateRule.h"
#include "services/remote_config/VersionStringUtils.h"

void KVOBaseInitializer::onStartInit(const std::string& gameName) {
    backend_ = std::make_unique<BackendAPI>();
    backend_->requestTimeout = requestTimeout;
    // The weak pointer expires together with this initializer, so a late reply is dropped before
    // the captured this is used.
    backend_->requestInfo<ResponseConfigData>(
        gameName, [this, alive = std::weak_ptr<bool>(alive_)](ResponseBase<ResponseConfigData> reply) {
            if (!alive.expired()) onReply(std::move(reply));
        });
}

void KVOBaseInitializer::onReply(ResponseBase<ResponseConfigData> reply) {
    if (!reply.isError() && reply.responseObject) {
        bool mustStop = false;
        try {
            // Stored before the version check, so the store link and newest version can be read
            // even when the start is stopped.
            currentConfigData = std::move(*reply.responseObject);
            mustStop = onFetchSucceeded();
        } catch (...) {
            KVOLogController::loge("Error while pargin response object in onStartInit");
            // A handler that throws, including the one that asks for the update, also ends here,
            // so the start continues.
            mustStop = false;
        }
        if (!mustStop) startGame();
        return;
    }
    if (reply.isError())
        KVOLogController::logw("Something went wrong with request... (" + reply.message.value_or("") + ")");
    else
        KVOLogController::logw("Error while downloading version and our ads... but moving on..");
    startGame();
}

void KVOBaseInitializer::startGame() {
    // The flag is set before the handler is called, so a start handler that leads back here cannot
    // start the game twice.
    if (std::exchange(started_, true)) return;
    // A copy: the start may replace the handlers or drop this initializer.
    if (auto start = delegateOnStartGame) start();
}

bool KVOBaseInitializer::onFetchSucceeded() {
    if (!currentConfigData) {
        KVOLogController::loge("Error: currentConfigData doesn't exist!!");
        return false;
    }
    const ResponseConfigData& record = *currentConfigData;
    const std::int64_t newest = VersionStringUtils::toVersion(record.versionApp_Android);
    const std::int64_t current = VersionStringUtils::toVersion(appVersion);
    KVOLogController::logi("===============================================");
    KVOLogController::logi("Newest app version: " + std::to_string(newest));
    KVOLogController::logi("Current app version: " + std::to_string(current));
    if (!AppUpdateRule::mustUpdate(appVersion, record.versionApp_Android, record.versionForceUpdate,
                                   record.versionForceList_Android)) {
        // The handler is copied before the call, so it may replace onVersionAccepted while it
        // runs.
        if (auto accepted = onVersionAccepted) accepted("v" + appVersion);
        return false;
    }
    KVOLogController::logi("Need to update app from " + std::to_string(current) + " to: " + std::to_string(newest));
    if (auto update = delegateForceNeedGameUpdate) update(record.versionUrlAndroid);
    // Returning true leaves delegateOnStartGame uncalled; the update handler has to take over from
    // here.
    return true;
}

std::string KVOBaseInitializer::getNewestAPPVersion() const {
    return currentConfigData ? currentConfigData->versionApp_Android : "";
}

bool KVOBaseInitializer::isForceToUpdateApp() const {
    return currentConfigData && currentConfigData->versionForceUpdate;
}

std::optional<std::vector<std::string>> KVOBaseInitializer::getForcedVersions() const {
    return currentConfigData ? currentConfigData->versionForceList_Android : std::nullopt;
}

std::string KVOBaseInitializer::getStoreLink() const {
    return currentConfigData ? currentConfigData->versionUrlAndroid : "";
}

bool KVOBaseInitializer::isLatestVersion() const {
    // An installed version newer than the published one also counts as the latest.
    return VersionStringUtils::toVersion(appVersion) >= VersionStringUtils::toVersion(getNewestAPPVersion());
}

std::optional<std::string> KVOBaseInitializer::adPolicyJson() const {
    // A null policy is treated as none; otherwise callers would receive the text "null".
    if (!currentConfigData || currentConfigData->adPolicy.is_null()) return std::nullopt;
    return currentConfigData->adPolicy.dump();
}

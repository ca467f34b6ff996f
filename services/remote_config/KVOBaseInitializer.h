#pragma once

#include "services/remote_config/BackendAPI.h"
#include "services/remote_config/ResponseConfigData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

/// The start-up gate: fetches the remote configuration and either lets the start go on or, when this version
/// must be updated, stops it and asks for the update dialog. Every failure lets the start go on.
class KVOBaseInitializer {
public:
    /// The record in force; none until a reply decoded.
    std::optional<ResponseConfigData> currentConfigData;
    const std::optional<ResponseConfigData>& configData() const { return currentConfigData; }

    /// Continues the start; runs at most once per initializer, even when it throws.
    std::function<void()> delegateOnStartGame;
    /// Shows the update dialog with the store link.
    std::function<void(const std::string& storeLink)> delegateForceNeedGameUpdate;
    /// This version may run: the game keeps `gameVersion` ("v" + version) as the previous version and saves
    /// its configuration.
    std::function<void(const std::string& gameVersion)> onVersionAccepted;
    /// The installed application's version text.
    std::string appVersion = MULVER_VERSION;
    /// How long the request may take before the start goes on without it.
    std::chrono::milliseconds requestTimeout{5000};

    KVOBaseInitializer() = default;
    KVOBaseInitializer(const KVOBaseInitializer&) = delete;
    KVOBaseInitializer& operator=(const KVOBaseInitializer&) = delete;

    /// Main thread. A reply after this initializer is gone is dropped.
    void onStartInit(const std::string& gameName);
    /// True when the start must stop for an update.
    bool onFetchSucceeded();

    std::string getNewestAPPVersion() const;
    bool isForceToUpdateApp() const;
    std::optional<std::vector<std::string>> getForcedVersions() const;
    std::string getStoreLink() const;
    bool isLatestVersion() const;
    /// The JSON text of the record's interstitial policy; none without a record or a policy.
    std::optional<std::string> adPolicyJson() const;

private:
    void onReply(ResponseBase<ResponseConfigData> reply);
    void startGame();

    std::unique_ptr<BackendAPI> backend_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool started_ = false;
};

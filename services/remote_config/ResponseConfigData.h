#pragma once

#include "platform/storage/JsonRecord.h"

#include <optional>
#include <string>
#include <vector>

/// The remote configuration record: the newest app versions with their store links, which versions must
/// update, and the interstitial policy as free JSON.
struct ResponseConfigData {
    std::string versionApp_Android;
    std::string versionUrlAndroid;
    std::string versionApp_iOS;
    std::string versionUrlIOS;
    bool versionForceUpdate = false;
    std::optional<std::vector<std::string>> versionForceList_Android;
    std::optional<std::vector<std::string>> versionForceList_iOS;
    /// Null when the record carries none.
    platform::Json adPolicy;

    void printInfo() const {}

    /// Members are read by name; a member of the wrong kind rejects the whole record and leaves it unchanged.
    /// Nothing on success, else what was wrong.
    static std::optional<std::string> fromJsonText(std::string_view text, ResponseConfigData& record);
    std::string toJsonText() const;

    /// The record the local backend answers with: the installed version is the newest, nothing is forced and
    /// the policy keeps its defaults.
    static ResponseConfigData localRecord(const std::string& installedVersion);
};

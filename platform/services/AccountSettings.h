#pragma once

#include "platform/storage/Aes128.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/JsonRecord.h"

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

namespace platform {

/// A settings file that cannot be used; the text names the file and what is wrong with it.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The values bound to the publisher's accounts: addresses, keys, vectors, ids and links. They come from the
/// settings file among the content, overridden key by key by a file of the same form in the data folder; the
/// defaults here are the content file's and keep everything local. Secrets among them are never logged.
struct AccountSettings {
    struct LeaderboardIds {
        std::string ios;
        std::string play;
        bool operator==(const LeaderboardIds&) const = default;
    };

    /// Base address of the backend; empty answers the remote configuration locally.
    std::string backendBaseAddress;
    /// The payload cipher's key text (its first 16 bytes are the key) and vector; the server uses the same.
    std::string backendCipherKey = "MulverLocalKey16";
    Aes128::Block backendCipherVector = {0x6d, 0x75, 0x6c, 0x76, 0x65, 0x72, 0x2d, 0x62,
                                         0x61, 0x63, 0x6b, 0x65, 0x6e, 0x64, 0x2d, 0x31};
    /// The data folder's enciphered files: the key text (its first 16 bytes are the key), the vector of the
    /// string files and the vector of the localization cache.
    std::string fileCipherKey = "mulver-local-key";
    Aes128::Block fileStringVector = {0x4d, 0x75, 0x6c, 0x76, 0x65, 0x72, 0x2d, 0x73,
                                      0x61, 0x76, 0x65, 0x2d, 0x76, 0x65, 0x63, 0x31};
    Aes128::Block fileCacheVector = {0x4d, 0x75, 0x6c, 0x76, 0x65, 0x72, 0x2d, 0x74,
                                     0x65, 0x78, 0x74, 0x2d, 0x76, 0x65, 0x63, 0x31};
    std::string analyticsSdkKey = "local-analytics";
    /// The local analytics file never grows beyond this; the oldest events go first.
    std::int64_t analyticsFileLimitBytes = 256 * 1024;
    /// The store page of the game; empty opens nothing.
    std::string storePageLink;
    /// Achievement key to game-service id; a key left out gets a local id.
    std::map<std::string, std::string> achievementIds;
    std::map<std::string, LeaderboardIds> leaderboardIds;
    /// Product constant name ("IAP_REMOVE_ADS") to store id; a name left out gets a local id.
    std::map<std::string, std::string> productIds;
    /// Top-level sections this file does not read itself ("ads"), merged the same way, for their owners.
    Json otherSections = Json::object();

    bool operator==(const AccountSettings&) const = default;

    /// The settings file among the content, then the data folder's file when there is one. Throws SettingsError.
    static AccountSettings load(FileSystem& files, const std::string& contentFile, const std::string& overrideFile);
    /// Applies one file's text on top of `settings`; `source` names it in errors. Throws SettingsError.
    static void apply(AccountSettings& settings, std::string_view text, const std::string& source);

    /// The settings in force: the defaults until the app sets the loaded ones. Main thread.
    static const AccountSettings& current();
    static void set(AccountSettings settings);

    static constexpr const char* fileName = "account.json";
};

} // namespace platform

#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// A text shared between threads: written by the start-up chain (also from its worker), read by the logo popup.
/// Every text written is also kept in order for a reader that must show each one, however quickly they follow.
class SharedText {
public:
    SharedText() = default;
    explicit SharedText(std::string text) : text_(std::move(text)) {}
    SharedText& operator=(std::string text) {
        std::lock_guard lock(mutex_);
        if (written_.size() == keptTexts) written_.pop_front();
        written_.push_back(text);
        text_ = std::move(text);
        return *this;
    }
    std::string get() const {
        std::lock_guard lock(mutex_);
        return text_;
    }
    /// The oldest text written and not yet taken; none when every one was taken.
    std::optional<std::string> takeWritten() {
        std::lock_guard lock(mutex_);
        if (written_.empty()) return std::nullopt;
        std::string oldest = std::move(written_.front());
        written_.pop_front();
        return oldest;
    }

private:
    static constexpr std::size_t keptTexts = 16;
    mutable std::mutex mutex_;
    std::string text_;
    std::deque<std::string> written_;
};

/// Process-wide flags and settings. Flags that workers read or write are atomics.
struct KVOConst {
    static inline bool isWindowsMobile = false;
    static inline bool isMobileDevice = true;
    static inline SharedText KVOStatus;
    /// The string files' built-in vector. The files read theirs from `KVOCipherSettings`, a setting with
    /// these bytes as its default; nothing reads this copy.
    static inline std::vector<std::uint8_t> encryptVector = {0x4d, 0x75, 0x6c, 0x76, 0x65, 0x72, 0x2d, 0x73,
                                                             0x61, 0x76, 0x65, 0x2d, 0x76, 0x65, 0x63, 0x31};
    static inline bool isTouchDevice = true;
    /// The release switch: silences the console and drops debug lines. Off only in development builds.
#ifdef MULVER_DEV_KEYS
    static inline const bool isRelease = false;
#else
    static inline const bool isRelease = true;
#endif
    static inline bool isCheatBuild = false;
    static inline std::atomic<bool> isLoadingSaves = false;
    static inline std::atomic<bool> isFirstOpen = false;
    static inline std::atomic<bool> isInBackground = false;
    static inline std::atomic<bool> isChecking = false;
    static inline std::atomic<bool> isClosing = false;
    static inline std::atomic<bool> isInternetConnection = true;
    static inline bool wasConnectedToServices = false;
    static inline std::int64_t timeBetweenAdsInMs = 60000;
    static inline std::int32_t gameSessionToNextAds = 8;
    /// The data folder followed by "/"; set once by the facade at creation.
    static inline std::string gameSavePath;
    static inline std::string localizableString;
    static inline std::vector<std::uint8_t> localizableBytes;
    static inline std::string dataString;
    static inline std::int16_t saveVersion = 1;
    static inline std::int16_t waitingTimeInLogoAfterInit = 1000;
    /// Per language: the name shown on language buttons and a two-letter code, in insertion order.
    static const std::vector<std::pair<std::string, std::array<std::string, 2>>>& languageDictionary();
    static inline std::string serverPath;
    static inline std::string serverLogin;
    static inline std::string serverPswd;
    static inline std::int16_t serverTimeOut = 5000;
    static inline bool enableDataChecking = true;
    static inline bool enableExportingSaves = false;
};

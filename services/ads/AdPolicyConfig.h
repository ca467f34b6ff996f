#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class AdPolicyMode : std::int32_t { Off = 0, Shadow = 1, Live = 2 };
enum class AdPolicyArm : std::int32_t { None = 0, Control = 1, Dynamic = 2 };

/// The remote interstitial policy record. Members are read by field name; an absent member keeps its
/// default. A member of the wrong type, or a number outside its field's range, rejects the whole record.
struct AdPolicyConfig {
    static constexpr std::int64_t MIN_COOLDOWN_SECONDS = 60;
    static constexpr std::int32_t MAX_SESSION_CAP = 20;

    struct GeoTier {
        bool enabled = false;
        /// 0 or less: no override.
        std::int64_t cooldownSeconds = 0;
        /// Compared without regard to case.
        std::vector<std::string> countries;
    };

    std::int32_t version = 1;
    /// Null when the record held null.
    std::optional<std::string> mode = "shadow";
    bool liveOnIOS = false;
    std::int64_t interstitialCooldownSeconds = 180;
    std::int64_t strugglingCooldownSeconds = 300;
    std::int32_t maxInterstitialPerSession = 4;
    std::int64_t rewardedGapSeconds = 300;
    std::int32_t frustratedDeaths = 2;
    std::int64_t frustrationWindowSeconds = 600;
    bool suppressOnLowPerformance = false;
    std::int32_t lowPerformanceMemoryMb = 3000;
    /// A null tier is kept as none and skipped.
    std::map<std::string, std::optional<GeoTier>> geoTiers;

    /// Sanitised, never failing: unreadable or wrongly typed text gives the defaults.
    static AdPolicyConfig fromJson(std::optional<std::string_view> json);
    void sanitize();
    AdPolicyMode parsedMode() const;
};

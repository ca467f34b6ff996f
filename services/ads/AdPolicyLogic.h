#pragma once

#include "services/ads/AdPolicyConfig.h"

#include <cstdint>
#include <string>
#include <string_view>

/// The interstitial policy's pure rules.
struct AdPolicyLogic {
    static constexpr const char* GEO_GLOBAL = "global";
    static constexpr const char* PERF_LOW = "low";
    static constexpr const char* PERF_STANDARD = "standard";
    static constexpr const char* PERF_UNKNOWN = "unknown";

    /// Control below one half, else Dynamic.
    static AdPolicyArm armFor(double random01) { return random01 < 0.5 ? AdPolicyArm::Control : AdPolicyArm::Dynamic; }
    static std::string armName(AdPolicyArm arm);
    static std::string modeName(AdPolicyMode mode);
    /// The first tier, by tier name in code-unit order, that lists the country; "global" otherwise.
    static std::string geoTierFor(std::string_view countryCode, const AdPolicyConfig& config);
    static std::string performanceTierFor(std::int32_t memoryMb, const AdPolicyConfig& config);
    /// Only a live policy in the dynamic arm is obeyed, and on iOS only when the record allows it.
    static bool contextualApplies(AdPolicyMode mode, AdPolicyArm arm, bool isIOS, const AdPolicyConfig& config);
};

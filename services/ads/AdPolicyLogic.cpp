/*
 * Holds the stateless rules that AdPolicy combines: names for reports, the tiers of country and
 * memory, and the test of whose answer counts.
 */
#include "services/ads/AdPolicyLogic.h"

#include <algorithm>
#include <vector>

namespace {

// Folds only ASCII letters, so the result does not depend on the locale.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

std::string AdPolicyLogic::armName(AdPolicyArm arm) {
    switch (arm) {
    case AdPolicyArm::Control: return "control";
    case AdPolicyArm::Dynamic: return "dynamic";
    default: return "none";
    }
}

std::string AdPolicyLogic::modeName(AdPolicyMode mode) {
    switch (mode) {
    case AdPolicyMode::Off: return "off";
    case AdPolicyMode::Live: return "live";
    default: return "shadow";
    }
}

std::string AdPolicyLogic::geoTierFor(std::string_view countryCode, const AdPolicyConfig& config) {
    // Returned early so that an empty entry in a tier's list cannot match an unknown country.
    if (countryCode.empty()) return GEO_GLOBAL;
    // The map already keeps its names in code-unit order.
    for (const auto& [name, tier] : config.geoTiers) {
        // A tier is matched whether or not it is enabled; the flag is not looked at here.
        if (!tier) continue;
        for (const std::string& country : tier->countries)
            if (equalsIgnoringCase(country, countryCode)) return name;
    }
    return GEO_GLOBAL;
}

std::string AdPolicyLogic::performanceTierFor(std::int32_t memoryMb, const AdPolicyConfig& config) {
    // Zero means the memory could not be told, which is kept apart from low. With the default
    // limit, 2999 is low and 3000 is standard.
    if (memoryMb <= 0) return PERF_UNKNOWN;
    return memoryMb < config.lowPerformanceMemoryMb ? PERF_LOW : PERF_STANDARD;
}

bool AdPolicyLogic::contextualApplies(AdPolicyMode mode, AdPolicyArm arm, bool isIOS, const AdPolicyConfig& config) {
    if (mode != AdPolicyMode::Live || arm != AdPolicyArm::Dynamic) return false;
    return !isIOS || config.liveOnIOS;
}

/*
 * Reads the remote policy record from JSON into typed fields and forces the numbers into workable
 * ranges. The readers signal a bad member by throwing, and fromJson turns that into the defaults,
 * so a record is taken whole or not at all. Sanitising follows in either case.
 */
#include "services/ads/AdPolicyConfig.h"

#include "platform/storage/JsonRecord.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>

namespace {

using platform::Json;

// Carries a rejection from any reader, however deeply nested, up to the catch in fromJson.
struct WrongType : std::runtime_error {
    WrongType() : std::runtime_error("wrong type") {}
};

// An absent member leaves the target untouched. A null member is present but no integer, so it
// rejects the record, as does a fraction such as 3.5.
template <class Int>
void readInt(const Json& object, const char* name, Int& into) {
    const auto found = object.find(name);
    if (found == object.end()) return;
    if (!found->is_number_integer()) throw WrongType();
    // Non-negative numbers are compared as unsigned, since one above the signed 64-bit maximum
    // would not survive a signed read. For a 32-bit field, 3000000000 exceeds 2147483647 and
    // throws instead of wrapping.
    if (found->is_number_unsigned()) {
        const auto value = found->get<std::uint64_t>();
        if (value > std::uint64_t(std::numeric_limits<Int>::max())) throw WrongType();
        into = Int(value);
        return;
    }
    const auto value = found->get<std::int64_t>();
    if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) throw WrongType();
    into = Int(value);
}

void readBool(const Json& object, const char* name, bool& into) {
    const auto found = object.find(name);
    if (found == object.end()) return;
    if (!found->is_boolean()) throw WrongType();
    into = found->get<bool>();
}

AdPolicyConfig::GeoTier readTier(const Json& json) {
    if (!json.is_object()) throw WrongType();
    AdPolicyConfig::GeoTier tier;
    readBool(json, "enabled", tier.enabled);
    readInt(json, "cooldownSeconds", tier.cooldownSeconds);
    // A null list counts as absent, but a single entry that is not a string rejects the whole
    // record.
    if (const auto found = json.find("countries"); found != json.end() && !found->is_null()) {
        if (!found->is_array()) throw WrongType();
        for (const Json& country : *found) {
            if (!country.is_string()) throw WrongType();
            tier.countries.push_back(country.get<std::string>());
        }
    }
    return tier;
}

AdPolicyConfig parse(const Json& json) {
    if (!json.is_object()) throw WrongType();
    AdPolicyConfig config;
    readInt(json, "version", config.version);
    // Null and absent differ here: null clears the mode, while absence keeps "shadow". parsedMode
    // gives Shadow for both.
    if (const auto found = json.find("mode"); found != json.end()) {
        if (found->is_null())
            config.mode.reset();
        else if (found->is_string())
            config.mode = found->get<std::string>();
        else
            throw WrongType();
    }
    readBool(json, "liveOnIOS", config.liveOnIOS);
    readInt(json, "interstitialCooldownSeconds", config.interstitialCooldownSeconds);
    readInt(json, "strugglingCooldownSeconds", config.strugglingCooldownSeconds);
    readInt(json, "maxInterstitialPerSession", config.maxInterstitialPerSession);
    readInt(json, "rewardedGapSeconds", config.rewardedGapSeconds);
    readInt(json, "frustratedDeaths", config.frustratedDeaths);
    readInt(json, "frustrationWindowSeconds", config.frustrationWindowSeconds);
    readBool(json, "suppressOnLowPerformance", config.suppressOnLowPerformance);
    readInt(json, "lowPerformanceMemoryMb", config.lowPerformanceMemoryMb);
    if (const auto found = json.find("geoTiers"); found != json.end() && !found->is_null()) {
        if (!found->is_object()) throw WrongType();
        // A null tier keeps its name in the map with no value, so code that walks the tiers has to
        // test each one.
        for (const auto& [name, tier] : found->items())
            config.geoTiers[name] = tier.is_null() ? std::nullopt : std::optional(readTier(tier));
    }
    return config;
}

} // namespace

AdPolicyConfig AdPolicyConfig::fromJson(std::optional<std::string_view> json) {
    AdPolicyConfig config;
    if (json && !json->empty()) {
        const Json parsed = platform::parseJsonText(*json);
        // Text that does not parse and a plain JSON null both keep the defaults without reaching
        // the readers.
        if (!parsed.is_discarded() && !parsed.is_null()) {
            try {
                config = parse(parsed);
            } catch (const std::exception&) { config = AdPolicyConfig(); }
        }
    }
    // Runs on every path, so callers can rely on the ranges whatever the source was.
    config.sanitize();
    return config;
}

// Out-of-range numbers are moved to the nearest bound rather than rejected: a cooldown of 10
// becomes 60, and a session cap of 50 becomes 20.
void AdPolicyConfig::sanitize() {
    interstitialCooldownSeconds = std::max(interstitialCooldownSeconds, MIN_COOLDOWN_SECONDS);
    strugglingCooldownSeconds = std::max(strugglingCooldownSeconds, MIN_COOLDOWN_SECONDS);
    maxInterstitialPerSession = std::clamp(maxInterstitialPerSession, 0, MAX_SESSION_CAP);
    rewardedGapSeconds = std::max<std::int64_t>(0, rewardedGapSeconds);
    frustratedDeaths = std::max(1, frustratedDeaths);
    // With a window of 0, AdPolicy's trimming would drop a death in the same second it was
    // recorded.
    frustrationWindowSeconds = std::max<std::int64_t>(1, frustrationWindowSeconds);
    // Zero or less means no override and has to stay so; only a positive value such as 30 is
    // raised to 60.
    for (auto& [name, tier] : geoTiers)
        if (tier && tier->cooldownSeconds > 0)
            tier->cooldownSeconds = std::max(tier->cooldownSeconds, MIN_COOLDOWN_SECONDS);
}

// Blanks around the text and the case of ASCII letters do not matter, so " Live " is Live. Null,
// empty or unknown text gives Shadow, so a misspelt mode never puts the contextual policy in
// charge.
AdPolicyMode AdPolicyConfig::parsedMode() const {
    std::string text = mode.value_or("");
    // Takes an unsigned char because isspace is undefined for negative values, which plain char
    // can hold for non-ASCII bytes.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (text == "off") return AdPolicyMode::Off;
    if (text == "live") return AdPolicyMode::Live;
    return AdPolicyMode::Shadow;
}

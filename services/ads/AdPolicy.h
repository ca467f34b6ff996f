#pragma once

#include "services/ads/AdPolicyConfig.h"
#include "services/ads/IAdPolicyResolver.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The gate every interstitial passes after the ads manager's own checks. A fixed baseline and a contextual
/// resolver built on the remote record both answer; the record's mode and an arm drawn once per installation
/// decide whose answer counts, and every answer outside mode "off" is reported as "adPolicyDecision".
/// State lives for the process; the arm also in the preference store. Main thread.
class AdPolicy {
public:
    static constexpr const char* DECISION_EVENT = "adPolicyDecision";
    static constexpr const char* ARM_KEY = "adPolicyArm";
    static constexpr std::int64_t DEATH_DEBOUNCE_SECONDS = 5;

    /// Null restores the defaults.
    static void applyRemoteConfig(std::optional<std::string_view> json);
    static bool allowsInterstitial(const std::string& placement, std::int64_t secondsSinceLastAd);
    static void onPlayerDied();
    static void onRewardedWatched();
    static void onInterstitialShown();
    static AdPolicyMode currentMode();
    static AdPolicyArm currentArm();

    /// The policy clock: whole seconds since 2010-01-01 UTC.
    static std::int64_t now();
    static AdPolicyContext buildContext(const std::string& placement, std::int64_t secondsSinceLastAd);
    static const AdPolicyConfig& config();

    /// The device's total memory in megabytes; by default read from the machine.
    static void setMemorySource(std::function<std::int64_t()> source);
    /// A uniform draw in [0, 1] for the arm; by default the shared random source.
    static void setRandomSource(std::function<double()> source);
    /// Back to the state of a fresh process (sources included).
    static void reset();

private:
    static void trimDeaths(std::int64_t t);
    static void syncSession();
    static void logDecision(AdPolicyMode mode, AdPolicyArm arm, const std::string& placement,
                            const AdPolicyContext& context, const AdPolicyDecision& chosen,
                            const AdPolicyDecision& contextual);
};

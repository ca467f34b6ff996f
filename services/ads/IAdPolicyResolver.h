#pragma once

#include "services/ads/AdPolicyConfig.h"

#include <cstdint>
#include <string>

/// What one interstitial decision looks at.
struct AdPolicyContext {
    bool isIOS = false;
    std::string geoTier;
    std::string performanceTier;
    bool isRespawnPlacement = false;
    std::int64_t secondsSinceLastAd = 0;
    /// -1 when no rewarded ad was watched in this process.
    std::int64_t secondsSinceRewarded = -1;
    std::int32_t deathsInWindow = 0;
    std::int32_t interstitialsThisSession = 0;
};

struct AdPolicyDecision {
    bool show = false;
    std::string reason;
    std::int64_t cooldownSeconds = 0;
    static AdPolicyDecision of(bool show, std::string reason, std::int64_t cooldownSeconds) {
        return {show, std::move(reason), cooldownSeconds};
    }
};

class IAdPolicyResolver {
public:
    virtual ~IAdPolicyResolver() = default;
    virtual std::string name() const = 0;
    virtual AdPolicyDecision resolve(const AdPolicyContext& context) const = 0;
};

/// One fixed cooldown.
class BaselineAdPolicy : public IAdPolicyResolver {
public:
    static constexpr std::int64_t COOLDOWN_SECONDS = 240;
    std::string name() const override { return "baseline"; }
    AdPolicyDecision resolve(const AdPolicyContext& context) const override;
};

/// The remote record's rules: memory, session cap, frustration, the gap after a rewarded ad, then a cooldown
/// by country tier, longer while the player is struggling.
class ContextualAdPolicy : public IAdPolicyResolver {
public:
    explicit ContextualAdPolicy(AdPolicyConfig config) : config(std::move(config)) {}
    std::string name() const override { return "contextual"; }
    AdPolicyDecision resolve(const AdPolicyContext& context) const override;
    std::int64_t cooldownFor(const AdPolicyContext& context) const;

    AdPolicyConfig config;
};

/*
 * Decides whether an interstitial may be shown, with a reason and the cooldown that applied. Both
 * policies are pure functions of the context and their settings, so counting ads, deaths and
 * seconds is the caller's work.
 */
#include "services/ads/IAdPolicyResolver.h"

#include "services/ads/AdPolicyLogic.h"

#include <algorithm>

AdPolicyDecision BaselineAdPolicy::resolve(const AdPolicyContext& context) const {
    const bool show = context.secondsSinceLastAd >= COOLDOWN_SECONDS;
    return AdPolicyDecision::of(show, show ? "ok" : "cooldown", COOLDOWN_SECONDS);
}

std::int64_t ContextualAdPolicy::cooldownFor(const AdPolicyContext& context) const {
    std::int64_t cooldown = config.interstitialCooldownSeconds;
    // A tier that is missing, empty, disabled or without a positive cooldown leaves the general
    // one in force.
    if (const auto found = config.geoTiers.find(context.geoTier); found != config.geoTiers.end()) {
        const auto& tier = found->second;
        if (tier && tier->enabled && tier->cooldownSeconds > 0) cooldown = tier->cooldownSeconds;
    }
    // Taking the larger value means deaths can only lengthen the wait: 300 against a tier's 180
    // gives 300, against 400 it stays 400.
    if (context.deathsInWindow > 0) cooldown = std::max(config.strugglingCooldownSeconds, cooldown);
    return cooldown;
}

AdPolicyDecision ContextualAdPolicy::resolve(const AdPolicyContext& context) const {
    const std::int64_t cooldown = cooldownFor(context);
    // The first rule that refuses supplies the reason, so the order of these checks decides what
    // is reported.
    if (config.suppressOnLowPerformance && context.performanceTier == AdPolicyLogic::PERF_LOW)
        return AdPolicyDecision::of(false, "low_performance", cooldown);
    if (context.interstitialsThisSession >= config.maxInterstitialPerSession)
        return AdPolicyDecision::of(false, "session_cap", cooldown);
    if (context.isRespawnPlacement && context.deathsInWindow >= config.frustratedDeaths)
        return AdPolicyDecision::of(false, "frustrated", cooldown);
    // The lower bound keeps -1, no rewarded ad yet, from counting as a very recent one.
    if (context.secondsSinceRewarded >= 0 && context.secondsSinceRewarded < config.rewardedGapSeconds)
        return AdPolicyDecision::of(false, "after_rewarded", cooldown);
    const bool show = context.secondsSinceLastAd >= cooldown;
    return AdPolicyDecision::of(show, show ? "ok" : "cooldown", cooldown);
}

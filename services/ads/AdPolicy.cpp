/*
 * Answers whether an interstitial may show, from one process-wide state that game events keep up
 * to date. Deaths, watched rewarded ads and shown interstitials are recorded as they happen, and a
 * remote record replaces the configuration and its resolver together. Each question builds a
 * context from that state, asks the baseline and, unless the mode is off, the contextual resolver
 * too, then picks one answer and reports both.
 */
#include "services/ads/AdPolicy.h"

#include "framework/facade/KVOBaseAbstract.h"
#include "framework/files/KVOFilesUtils.h"
#include "framework/utils/KVOUtils.h"
#include "platform/core/Random.h"
#include "platform/device/DeviceInfo.h"
#include "platform/services/ServicePreferences.h"
#include "services/ads/AdPolicyLogic.h"
#include "services/ads/AdsPlacements.h"
#include "services/ads/MediationTulvoAds.h"
#include "services/analytics/KVOAnalytics.h"
#include "services/purchases/GameGrants.h"

#include <algorithm>
#include <limits>

namespace {

// The order of members matters: contextual is built from config, so config has to be declared, and
// so initialised, before it.
struct State {
    AdPolicyConfig config = AdPolicyConfig::fromJson(std::nullopt);
    BaselineAdPolicy baseline;
    std::unique_ptr<ContextualAdPolicy> contextual = std::make_unique<ContextualAdPolicy>(config);
    AdPolicyArm arm = AdPolicyArm::None;
    std::vector<std::int64_t> deathTimes;
    // -1 stands for no rewarded ad watched in this process.
    std::int64_t lastRewardedTime = -1;
    // The lowest value serves as "no session counted yet", so the first sync takes over the real
    // session start.
    std::int64_t countedSession = std::numeric_limits<std::int64_t>::min();
    std::int32_t interstitialsThisSession = 0;
    // Worked out on the first context and kept; a later remote record does not recompute it.
    std::optional<std::string> performanceTier;
    std::function<std::int64_t()> memory;
    std::function<double()> random;
};

State& state() {
    static State s;
    return s;
}

std::int32_t deviceMemoryMb() {
    State& s = state();
    const std::int64_t mb =
        s.memory ? s.memory() : platform::DeviceInfo::read(KVOFilesUtils::fileSystem()).totalMemoryMb;
    // Clamped before narrowing, so a huge reading cannot wrap to a negative. A negative reading
    // becomes 0, which the performance rule reports as unknown.
    return std::int32_t(std::clamp<std::int64_t>(mb, 0, std::numeric_limits<std::int32_t>::max()));
}

} // namespace

std::int64_t AdPolicy::now() { return std::int64_t(KVOUtils::getTimeInSecondsAsInt()); }

const AdPolicyConfig& AdPolicy::config() { return state().config; }

void AdPolicy::applyRemoteConfig(std::optional<std::string_view> json) {
    State& s = state();
    s.config = AdPolicyConfig::fromJson(json);
    // The resolver is rebuilt so that it works on the new record. Death times, the arm and the
    // session count carry over.
    s.contextual = std::make_unique<ContextualAdPolicy>(s.config);
    KVOBaseAbstract::i("AdPolicy config v" + std::to_string(s.config.version) + ", mode " +
                       AdPolicyLogic::modeName(s.config.parsedMode()));
}

void AdPolicy::trimDeaths(std::int64_t t) {
    const std::int64_t window = state().config.frustrationWindowSeconds;
    // With a window of 600, a death at 1000 still counts at 1599 and is dropped at 1600.
    std::erase_if(state().deathTimes, [&](std::int64_t d) { return t - d >= window; });
}

void AdPolicy::onPlayerDied() {
    State& s = state();
    const std::int64_t t = now();
    // Measured from the last recorded death, not the last report: of reports at 100, 103 and 106
    // the second is ignored and the third counts, being 6 seconds after the first.
    if (!s.deathTimes.empty() && t - s.deathTimes.back() < DEATH_DEBOUNCE_SECONDS) return;
    s.deathTimes.push_back(t);
    trimDeaths(t);
}

void AdPolicy::onRewardedWatched() { state().lastRewardedTime = now(); }

// The count is reset lazily, when a different session start is noticed, so this has to run before
// the count is read or raised.
void AdPolicy::syncSession() {
    State& s = state();
    const std::int64_t session = GameGrants::current().currentSessionStart();
    if (session == s.countedSession) return;
    s.countedSession = session;
    s.interstitialsThisSession = 0;
}

void AdPolicy::onInterstitialShown() {
    // Synced first; otherwise the first show of a new session would be added to the old count and
    // wiped by the next sync.
    syncSession();
    ++state().interstitialsThisSession;
}

AdPolicyMode AdPolicy::currentMode() { return state().config.parsedMode(); }

AdPolicyArm AdPolicy::currentArm() {
    State& s = state();
    if (s.arm != AdPolicyArm::None) return s.arm;
    const std::int32_t stored = platform::ServicePreferences::store().getInt(ARM_KEY, 0);
    // A stored value other than 1 or 2, including the default 0, leads to a new draw.
    if (stored == 1 || stored == 2) {
        s.arm = AdPolicyArm(stored);
        return s.arm;
    }
    const double r = s.random ? s.random() : double(platform::Random::shared().value());
    s.arm = AdPolicyLogic::armFor(r);
    // Stored at once so that later starts find the same arm instead of drawing again.
    platform::ServicePreferences::setInt(ARM_KEY, std::int32_t(s.arm));
    return s.arm;
}

AdPolicyContext AdPolicy::buildContext(const std::string& placement, std::int64_t secondsSinceLastAd) {
    State& s = state();
    const std::int64_t t = now();
    // Deaths may have aged out since the last one was recorded, so the list is trimmed before its
    // size is taken.
    trimDeaths(t);
    syncSession();
    AdPolicyContext context;
    context.isIOS = KVOUtils::isiOS();
    context.geoTier = AdPolicyLogic::geoTierFor(MediationTulvoAds::countryCode(), s.config);
    if (!s.performanceTier) s.performanceTier = AdPolicyLogic::performanceTierFor(deviceMemoryMb(), s.config);
    context.performanceTier = *s.performanceTier;
    context.isRespawnPlacement = placement == AdsPlacements::toString(AdsPlacements::InterstitialAds_Respawn);
    context.secondsSinceRewarded = s.lastRewardedTime < 0 ? -1 : t - s.lastRewardedTime;
    context.secondsSinceLastAd = secondsSinceLastAd;
    context.deathsInWindow = std::int32_t(s.deathTimes.size());
    context.interstitialsThisSession = s.interstitialsThisSession;
    return context;
}

bool AdPolicy::allowsInterstitial(const std::string& placement, std::int64_t secondsSinceLastAd) {
    State& s = state();
    const AdPolicyContext context = buildContext(placement, secondsSinceLastAd);
    const AdPolicyDecision baseline = s.baseline.resolve(context);
    const AdPolicyMode mode = s.config.parsedMode();
    // Returns before the arm is touched: with the policy off, nothing is drawn, stored or
    // reported.
    if (mode == AdPolicyMode::Off) return baseline.show;
    // Resolved even when the baseline will decide, because the event reports what the contextual
    // policy would have answered.
    const AdPolicyDecision contextual = s.contextual->resolve(context);
    const AdPolicyArm arm = currentArm();
    const AdPolicyDecision& chosen =
        AdPolicyLogic::contextualApplies(mode, arm, context.isIOS, s.config) ? contextual : baseline;
    logDecision(mode, arm, placement, context, chosen, contextual);
    return chosen.show;
}

void AdPolicy::logDecision(AdPolicyMode mode, AdPolicyArm arm, const std::string& placement,
                           const AdPolicyContext& context, const AdPolicyDecision& chosen,
                           const AdPolicyDecision& contextual) {
    // Reporting is a side effect of the decision, so a standard exception here is logged and the
    // caller still gets its answer.
    try {
        KVOAnalytics* hub = KVOAnalytics::installed();
        if (!hub) return;
        hub->trackCustom(DECISION_EVENT, {
                                             {"policyVersion", state().config.version},
                                             {"mode", AdPolicyLogic::modeName(mode)},
                                             {"arm", AdPolicyLogic::armName(arm)},
                                             {"placement", placement},
                                             {"eligible", chosen.show},
                                             {"contextualEligible", contextual.show},
                                             {"contextualReason", contextual.reason},
                                             {"country", MediationTulvoAds::countryCode()},
                                             {"secondsSinceLastAd", context.secondsSinceLastAd},
                                             {"sessionInterstitials", context.interstitialsThisSession},
                                         });
    } catch (const std::exception& error) { KVOBaseAbstract::exc(error, "AdPolicy decision event"); }
}

void AdPolicy::setMemorySource(std::function<std::int64_t()> source) { state().memory = std::move(source); }
void AdPolicy::setRandomSource(std::function<double()> source) { state().random = std::move(source); }

void AdPolicy::reset() { state() = State(); }

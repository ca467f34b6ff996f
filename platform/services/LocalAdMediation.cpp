/*
 * Acts as an ad network with locally made answers: the behaviour fields decide whether a start,
 * load or show succeeds, fails or stays unanswered, and after how many frames the listeners hear
 * of it. Loads are answered only after a successful start; a successful one marks the unit ready,
 * and a show uses that mark up. A displayed ad goes to the presenter, if there is one, and its
 * outcome leads through `end` to the hidden event and, for a finished rewarded ad, to the reward.
 */
#include "platform/services/LocalAdMediation.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace platform {

namespace {

using Answer = StandInBehaviour::Answer;

AdErrorInfo placeholderError(const std::string& what) {
    return {"placeholder network: " + what, what, "LOCAL_STAND_IN"};
}

} // namespace

LocalAdMediation::LocalAdMediation(PostToMain post) : post_(std::move(post)) {}

// A posted answer that finds the service gone does nothing.
void LocalAdMediation::later(int frames, std::function<void()> call) {
    // The calls passed in capture the service by plain pointer, so the weak pointer has to be
    // checked before they run.
    answerLater(post_, frames, [alive = std::weak_ptr<bool>(alive_), call = std::move(call)] {
        if (alive.lock()) call();
    });
}

void LocalAdMediation::forEachListener(const std::function<void(AdMediationListener&)>& call) {
    // Handlers may add or remove listeners, so the loop walks a copy and checks each entry against
    // the live list. If A removes B during its call, B is skipped; a listener added meanwhile
    // waits for the next event.
    const std::vector<AdMediationListener*> snapshot = listeners_;
    for (AdMediationListener* listener : snapshot)
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) call(*listener);
}

AdInfo LocalAdMediation::infoFor(AdUnitKind kind, const std::string& unit, const std::string& placement) const {
    const char* kindName = kind == AdUnitKind::Rewarded ? "rewarded"
                           : kind == AdUnitKind::Banner ? "banner"
                                                        : "interstitial";
    return {"placeholder", placement, "local-" + unit, 0.0,
            std::string("placeholder ") + kindName + " ad, unit " + unit + ", placement " + placement};
}

void LocalAdMediation::start() {
    ++starts_;
    if (startBehaviour.answer == Answer::Silent) return;
    // Decided at the time of the call: changing the behaviour afterwards does not alter an answer
    // already posted.
    const bool ok = startBehaviour.answer == Answer::Succeed;
    later(startBehaviour.delayFrames, [this, ok] {
        // Set before the listeners are told, so that a handler can call `load` at once.
        if (ok) started_ = true;
        const std::string country = ok ? countryCode : std::string();
        forEachListener([&](AdMediationListener& l) { l.onSdkStarted(ok, country); });
    });
}

void LocalAdMediation::addListener(AdMediationListener* listener) {
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void LocalAdMediation::removeListener(AdMediationListener* listener) { std::erase(listeners_, listener); }

void LocalAdMediation::load(AdUnitKind kind, const std::string& unit) {
    ++loads_[unit];
    // A load before the start is counted but gets no event, not even a failure.
    if (!started_ || loadBehaviour.answer == Answer::Silent) return;
    const bool ok = loadBehaviour.answer == Answer::Succeed;
    later(loadBehaviour.delayFrames, [this, kind, unit, ok] {
        if (ok) {
            ready_.insert({kind, unit});
            const AdInfo info = infoFor(kind, unit, "");
            forEachListener([&](AdMediationListener& l) { l.onAdLoaded(kind, unit, info); });
        } else {
            const std::optional<AdErrorInfo> error = placeholderError("no fill");
            forEachListener([&](AdMediationListener& l) { l.onAdLoadFailed(kind, unit, error); });
        }
    });
}

bool LocalAdMediation::isReady(AdUnitKind kind, const std::string& unit) const {
    return started_ && ready_.contains({kind, unit});
}

int LocalAdMediation::loads(const std::string& unit) const {
    const auto found = loads_.find(unit);
    return found == loads_.end() ? 0 : found->second;
}

void LocalAdMediation::show(AdUnitKind kind, const std::string& unit, const std::string& placement,
                            const std::optional<std::string>& /*customData*/) {
    ++shows_;
    // Must be read before the mark is erased. The mark goes even when the show then fails or stays
    // silent, so the unit needs a new load before it can be shown again.
    const bool wasReady = isReady(kind, unit);
    ready_.erase({kind, unit});
    // Tested before `Silent`, so a unit that is not ready reports a failure whatever the behaviour
    // says.
    if (!wasReady || showBehaviour.answer == Answer::Fail) {
        later(showBehaviour.delayFrames, [this, kind, unit] {
            const std::optional<AdErrorInfo> error = placeholderError("display failed");
            forEachListener([&](AdMediationListener& l) { l.onAdDisplayFailed(kind, unit, error); });
        });
        return;
    }
    if (showBehaviour.answer == Answer::Silent) return;
    const Placeholder ad{kind, unit, placement};
    later(showBehaviour.delayFrames, [this, ad] {
        const AdInfo info = infoFor(ad.kind, ad.unit, ad.placement);
        forEachListener([&](AdMediationListener& l) { l.onAdDisplayed(ad.kind, ad.unit, info); });
        forEachListener([&](AdMediationListener& l) { l.onAdRevenuePaid(ad.kind, ad.unit, info); });
        auto once = std::make_shared<bool>(false);
        auto done = [this, ad, once, alive = std::weak_ptr<bool>(alive_)](Outcome outcome) {
            // The presenter may keep `done`, copy it and call it late or twice. The copies share
            // one flag, so only the first call counts, and the weak pointer stops a call made
            // after the service is gone.
            if (std::exchange(*once, true) || !alive.lock()) return;
            end(ad, outcome);
        };
        // Without a presenter the ad counts as finished one frame later.
        if (presenter_)
            presenter_(ad, done);
        else
            later(1, [done] { done(Outcome::Finished); });
    });
}

void LocalAdMediation::end(const Placeholder& ad, Outcome outcome) {
    const AdInfo info = infoFor(ad.kind, ad.unit, ad.placement);
    const bool rewarded = ad.kind == AdUnitKind::Rewarded && outcome == Outcome::Finished;
    // A negative delay gives the reward before the hidden event. Otherwise it follows that event:
    // delays of 0 and 1 both mean one frame later, 3 means three.
    if (rewarded && rewardDelayFrames < 0) sendReward(ad.unit);
    forEachListener([&](AdMediationListener& l) { l.onAdHidden(ad.kind, ad.unit, info); });
    if (rewarded && rewardDelayFrames >= 0)
        later(std::max(rewardDelayFrames, 1), [this, unit = ad.unit] { sendReward(unit); });
}

void LocalAdMediation::sendReward(const std::string& unit) {
    const AdInfo info = infoFor(AdUnitKind::Rewarded, unit, "");
    const AdReward reward{"placeholder reward", 1};
    forEachListener([&](AdMediationListener& l) { l.onRewardReceived(unit, reward, info); });
}

void LocalAdMediation::createBanner(const std::string& unit) {
    // Before the start no event follows. The load event posted below does not mark the banner
    // ready, so `isReady` is unaffected.
    if (!started_) return;
    later(1, [this, unit] {
        const AdInfo info = infoFor(AdUnitKind::Banner, unit, "");
        forEachListener([&](AdMediationListener& l) { l.onAdLoaded(AdUnitKind::Banner, unit, info); });
    });
}

bool LocalAdMediation::isBannerVisible(const std::string& unit) const {
    // A unit without an entry counts as not visible, and asking about it adds none.
    const auto found = bannerVisible_.find(unit);
    return found != bannerVisible_.end() && found->second;
}

} // namespace platform

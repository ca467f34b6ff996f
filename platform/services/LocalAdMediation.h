#pragma once

#include "platform/services/AdMediationService.h"
#include "platform/services/StandIn.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {

/// The ad-mediation service kept on this machine. No network is asked: every unit loads a plainly labelled
/// placeholder, and showing one hands it to the presenter (the GUI draws it as a blocking panel with a
/// countdown, a finish and a skip button). Every event arrives on the main thread in a later frame.
class LocalAdMediation : public AdMediationService {
public:
    enum class Outcome { Finished, Skipped };
    struct Placeholder {
        AdUnitKind kind = AdUnitKind::Interstitial;
        std::string unit;
        std::string placement;
    };
    /// Shows the placeholder and calls `done` once when it ends; a presenter that never calls it leaves
    /// the ad on screen.
    using Presenter = std::function<void(const Placeholder&, std::function<void(Outcome)> done)>;

    explicit LocalAdMediation(PostToMain post);

    /// Fail: the start reports no success. Silent: no answer.
    StandInBehaviour startBehaviour;
    /// Fail: the load fails with an error. Silent: no answer.
    StandInBehaviour loadBehaviour;
    /// Fail: the display fails. Silent: the ad neither reports being displayed nor closes.
    StandInBehaviour showBehaviour;
    /// Frames after the hidden event that the reward of a finished rewarded ad arrives; below 0, before it.
    int rewardDelayFrames = -1;
    std::string countryCode = "LO";

    /// Without a presenter a shown ad ends as finished in the next frame.
    void setPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

    bool isStarted() const override { return started_; }
    void setVerboseLogging(bool on) override { verbose_ = on; }
    void setSdkKey(const std::string& key) override { hasKey_ = !key.empty(); }
    void setUserId(const std::string& userId) override { userId_ = userId; }
    void setDoNotSell(bool doNotSell) override { doNotSell_ = doNotSell; }
    void start() override;
    void addListener(AdMediationListener* listener) override;
    void removeListener(AdMediationListener* listener) override;
    void load(AdUnitKind kind, const std::string& unit) override;
    bool isReady(AdUnitKind kind, const std::string& unit) const override;
    void show(AdUnitKind kind, const std::string& unit, const std::string& placement,
              const std::optional<std::string>& customData) override;
    void createBanner(const std::string& unit) override;
    void setBannerBackground(const std::string&, float, float, float, float) override {}
    void showBanner(const std::string& unit) override { bannerVisible_[unit] = true; }
    void hideBanner(const std::string& unit) override { bannerVisible_[unit] = false; }

    int starts() const { return starts_; }
    int loads(const std::string& unit) const;
    int shows() const { return shows_; }
    std::size_t listenerCount() const { return listeners_.size(); }
    bool hasSdkKey() const { return hasKey_; }
    const std::string& userId() const { return userId_; }
    std::optional<bool> doNotSell() const { return doNotSell_; }
    bool isVerbose() const { return verbose_; }
    bool isBannerVisible(const std::string& unit) const;

    /// A reward event for the unit now, as a network that grants very late would send it.
    void sendReward(const std::string& unit);

private:
    void later(int frames, std::function<void()> call);
    void forEachListener(const std::function<void(AdMediationListener&)>& call);
    AdInfo infoFor(AdUnitKind kind, const std::string& unit, const std::string& placement) const;
    void end(const Placeholder& ad, Outcome outcome);

    PostToMain post_;
    Presenter presenter_;
    std::vector<AdMediationListener*> listeners_;
    std::set<std::pair<AdUnitKind, std::string>> ready_;
    std::map<std::string, int> loads_;
    std::map<std::string, bool> bannerVisible_;
    std::string userId_;
    std::optional<bool> doNotSell_;
    bool started_ = false;
    bool verbose_ = false;
    bool hasKey_ = false;
    int starts_ = 0;
    int shows_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace platform

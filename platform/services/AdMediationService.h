#pragma once

#include <optional>
#include <string>

namespace platform {

enum class AdUnitKind { Interstitial, Rewarded, Banner };

/// What the network reports about one ad.
struct AdInfo {
    std::string networkName;
    std::string placement;
    std::string networkPlacement;
    double revenue = 0;
    /// A printable summary for logs.
    std::string text;
};

struct AdErrorInfo {
    /// The message of the network that served the ad, behind the mediation.
    std::string mediatedMessage;
    std::string message;
    std::string codeName;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

/// The events of the mediation service, each for one unit. Every handler may re-enter the service.
class AdMediationListener {
public:
    virtual ~AdMediationListener() = default;

    /// May arrive on a thread of the service's own; every other event comes on the main thread.
    virtual void onSdkStarted(bool /*success*/, const std::string& /*countryCode*/) {}
    virtual void onAdLoaded(AdUnitKind, const std::string& /*unit*/, const AdInfo&) {}
    virtual void onAdLoadFailed(AdUnitKind, const std::string& /*unit*/, const std::optional<AdErrorInfo>&) {}
    virtual void onAdDisplayed(AdUnitKind, const std::string& /*unit*/, const AdInfo&) {}
    virtual void onAdDisplayFailed(AdUnitKind, const std::string& /*unit*/, const std::optional<AdErrorInfo>&) {}
    virtual void onAdClicked(AdUnitKind, const std::string& /*unit*/, const AdInfo&) {}
    virtual void onAdHidden(AdUnitKind, const std::string& /*unit*/, const AdInfo&) {}
    virtual void onAdRevenuePaid(AdUnitKind, const std::string& /*unit*/, const std::optional<AdInfo>&) {}
    virtual void onRewardReceived(const std::string& /*unit*/, const AdReward&, const AdInfo&) {}
    virtual void onBannerExpanded(const std::string& /*unit*/) {}
    virtual void onBannerCollapsed(const std::string& /*unit*/) {}
};

/// An ad-mediation service: it starts once, loads and shows full-screen interstitial and rewarded ads and
/// banners by unit id, and reports what happens to its listeners.
class AdMediationService {
public:
    virtual ~AdMediationService() = default;

    virtual bool isStarted() const = 0;
    virtual void setVerboseLogging(bool on) = 0;
    /// A secret: never logged.
    virtual void setSdkKey(const std::string& key) = 0;
    virtual void setUserId(const std::string& userId) = 0;
    virtual void setDoNotSell(bool doNotSell) = 0;
    /// Answers later with `onSdkStarted`.
    virtual void start() = 0;

    virtual void addListener(AdMediationListener* listener) = 0;
    virtual void removeListener(AdMediationListener* listener) = 0;

    virtual void load(AdUnitKind kind, const std::string& unit) = 0;
    virtual bool isReady(AdUnitKind kind, const std::string& unit) const = 0;
    virtual void show(AdUnitKind kind, const std::string& unit, const std::string& placement,
                      const std::optional<std::string>& customData) = 0;

    /// A banner at the bottom centre of the screen.
    virtual void createBanner(const std::string& unit) = 0;
    virtual void setBannerBackground(const std::string& unit, float r, float g, float b, float a) = 0;
    virtual void showBanner(const std::string& unit) = 0;
    virtual void hideBanner(const std::string& unit) = 0;
};

} // namespace platform

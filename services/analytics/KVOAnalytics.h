#pragma once

#include "services/analytics/KVOBaseGameAnalytics.h"
#include "services/analytics/KVOBaseModuleInterface.h"

#include <memory>
#include <vector>

/// The analytics hub: every call goes, unchanged, to each registered back end in registration order. It
/// catches nothing: a back end that throws stops that call there. Main thread only.
class KVOAnalytics : public KVOBaseModuleInterface {
public:
    using ErrorTypes = KVOAnalyticsErrorType;

    std::vector<std::unique_ptr<KVOBaseGameAnalytics>> baseAnalytics;

    KVOAnalytics() : KVOBaseModuleInterface(0, true, true) {}

    /// The hub the facade keeps for the process, reached by the game's events; null before there is one.
    static KVOAnalytics* installed();
    static void install(KVOAnalytics* hub);

    void addAnalytics(std::unique_ptr<KVOBaseGameAnalytics> backEnd) { baseAnalytics.push_back(std::move(backEnd)); }

    virtual void updateTrackingStatus(bool canTrack);
    virtual void trackError(ErrorTypes type, const std::string& message);
    virtual void track(const std::string& eventName, const std::optional<std::string>& eventAction,
                       std::int32_t eventValue);
    virtual void trackCustom(const std::string& eventName, const KVOAnalyticsFields& fields);
    virtual void trackClick(const std::string& eventName);
    virtual void trackPurchase(const std::string& productSKI, float productPriceInEur);
    virtual KVOAnalyticsFields getDefaultParameters() { return {}; }

    void trackAdsImpression(KVOAdsType adType, const std::string& adPlatform, const std::string& adSource,
                            const std::string& placement, const std::string& networkPlacement, double revenue,
                            const KVOBaseGameAnalytics::AdParameters& adParameters);
    void trackAdsClicked(KVOAdsType adType, const std::string& adPlatform, const std::string& adSource,
                         const std::string& placement, const std::string& networkPlacement, double revenue,
                         const KVOBaseGameAnalytics::AdParameters& adParameters);
    /// "adsOpened_" + the type's member name + "_" + placement, all in lower case.
    void trackOpenedAd(KVOAdsType adType, const std::string& placement);
    void trackIncrementUserPurchase() {}
    void trackFirstStartGame() {}

private:
    template <class Call>
    void forEach(Call call);
};

/// The game's hub, with the hosted analytics service as its one back end.
class GCAnalytics : public KVOAnalytics {
public:
    void onAwake() override;
    /// "AppStartEvent", without action or value.
    void trackStart() { track("AppStartEvent", std::nullopt, 0); }
};

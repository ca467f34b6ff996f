#pragma once

#include "platform/services/AnalyticsService.h"
#include "services/analytics/KVOBaseGameAnalytics.h"

#include <memory>

/// The back end over the hosted analytics service: every call becomes one custom event with a fixed name and
/// typed parameters, and the player's tracking consent starts and stops the service's data collection.
class ServiceGameAnalytics : public KVOBaseGameAnalytics {
public:
    /// Data collection was started by this back end.
    bool wasAlreadyStarted = false;

    /// Over the process's service (see `setService`); starts its initialisation without waiting for it.
    ServiceGameAnalytics();
    explicit ServiceGameAnalytics(std::shared_ptr<platform::AnalyticsService> service);

    /// "production" in release builds, else "test".
    static std::string environment();

    /// The service every new back end uses: the local one in the data folder unless replaced. Null puts the
    /// local one back (made again at the next use).
    static void setService(std::shared_ptr<platform::AnalyticsService> service);
    static std::shared_ptr<platform::AnalyticsService> service();

    void updateTrackingStatus(bool canTrack) override;
    void trackError(ErrorTypes type, const std::string& message) override;
    void track(const std::string& eventName, const std::optional<std::string>& eventAction,
               std::int32_t eventValue) override;
    void trackClick(const std::string& eventName) override;
    void logAdImpression(KVOAdsType adType, const std::string& adPlatform, const std::string& adSource,
                         const std::string& placement, const std::string& networkPlacement, double revenue,
                         const AdParameters& adParameters) override;
    void logAdClicked(KVOAdsType adType, const std::string& adPlatform, const std::string& adSource,
                      const std::string& placement, const std::string& networkPlacement, double revenue,
                      const AdParameters& adParameters) override;
    void logPurchaseEvent(const std::string& ski, float amount) override;
    void trackCustom(const std::string& eventName, const KVOAnalyticsFields& fields) override;

private:
    void logAd(const char* event, KVOAdsType adType, const std::string& adPlatform, const std::string& adSource,
               const std::string& placement, const std::string& networkPlacement, double revenue);
    void send(platform::AnalyticsEvent event);

    std::shared_ptr<platform::AnalyticsService> service_;
};

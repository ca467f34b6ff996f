/*
 * Defines what a back end must accept from the hub, along with a version that ignores it all.
 * Calls arrive one by one through the pure virtual methods, while the remaining hooks have
 * defaults that a back end may leave alone. Whether an event should really go out is for the back
 * end to decide, since the hub forwards without asking.
 */
#pragma once

#include "services/analytics/KVOAdsType.h"
#include "services/analytics/KVOAnalyticsValue.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

enum class KVOAnalyticsErrorType : std::int32_t { Warning = 0, Error = 1, Critical = 2 };

// The text is what gets reported as the error's type; a number cast from outside the enumerators
// gives "Unknown".
constexpr std::string_view toString(KVOAnalyticsErrorType type) {
    switch (type) {
    case KVOAnalyticsErrorType::Warning: return "Warning";
    case KVOAnalyticsErrorType::Error: return "Error";
    case KVOAnalyticsErrorType::Critical: return "Critical";
    }
    return "Unknown";
}

/// One analytics back end; the hub forwards every call to each of them.
class KVOBaseGameAnalytics {
public:
    using ErrorTypes = KVOAnalyticsErrorType;
    using AdParameters = std::map<std::string, std::string>;

    // The hub owns back ends through pointers to this base, so deleting them correctly depends on
    // the virtual destructor.
    virtual ~KVOBaseGameAnalytics() = default;

    virtual void onStart() {}
    virtual void printInfo() {}
    // The hub doesn't filter repeats, so an implementation has to cope with the same value twice
    // in a row.
    virtual void updateTrackingStatus(bool canTrack) = 0;
    virtual void trackError(ErrorTypes type, const std::string& message) = 0;
    // A missing action and a value of 0 are how callers say that an event has neither.
    virtual void track(const std::string& eventName, const std::optional<std::string>& eventAction,
                       std::int32_t eventValue) = 0;
    virtual void trackClick(const std::string& eventName) = 0;
    virtual void logAdImpression(KVOAdsType adType, const std::string& adPlatform, const std::string& adSource,
                                 const std::string& placement, const std::string& networkPlacement, double revenue,
                                 const AdParameters& adParameters) = 0;
    virtual void logAdClicked(KVOAdsType adType, const std::string& adPlatform, const std::string& adSource,
                              const std::string& placement, const std::string& networkPlacement, double revenue,
                              const AdParameters& adParameters) = 0;
    // Receives what the hub calls trackPurchase. The amount is in euros, and 0 can mean that the
    // product's price is unknown.
    virtual void logPurchaseEvent(const std::string& ski, float amount) = 0;
    // Not pure: a back end without support for custom events drops them by leaving this alone.
    virtual void trackCustom(const std::string& /*eventName*/, const KVOAnalyticsFields& /*fields*/) {}
    // A back end that wants this gate has to call it in its own methods.
    virtual bool canSendEvent();

    std::map<std::string, std::string> getDefaultParameters() const { return {}; }
    /// Lower case, "-" and " " as "_", "." dropped.
    static std::string convertEventName(std::string_view name);
    /// Not yet sent today (the preference under the name holds the UTC day of the year it was).
    static bool canSendEventToday(const std::string& eventName);
};

/// A back end that drops everything.
class EmptyGameAnalytics : public KVOBaseGameAnalytics {
public:
    // Just the pure methods need overriding here, as the inherited trackCustom already does
    // nothing.
    void updateTrackingStatus(bool) override {}
    void trackError(ErrorTypes, const std::string&) override {}
    void track(const std::string&, const std::optional<std::string>&, std::int32_t) override {}
    void trackClick(const std::string&) override {}
    void logAdImpression(KVOAdsType, const std::string&, const std::string&, const std::string&, const std::string&,
                         double, const AdParameters&) override {}
    void logAdClicked(KVOAdsType, const std::string&, const std::string&, const std::string&, const std::string&,
                      double, const AdParameters&) override {}
    void logPurchaseEvent(const std::string&, float) override {}
};

/*
 * Fans each tracking call out to the registered back ends and holds the pointer through which the
 * rest of the game finds the hub. The hub stores nothing about the calls: a back end added later
 * doesn't learn of an earlier tracking status or event. Waking the game's hub registers its back
 * end, and calls made before that reach nobody.
 */
#include "services/analytics/KVOAnalytics.h"

#include "services/analytics/ServiceGameAnalytics.h"

#include <cctype>

namespace {
// Not an owner: whoever installs a hub has to clear or replace this pointer before the hub is
// destroyed.
KVOAnalytics* installedHub = nullptr;
}

KVOAnalytics* KVOAnalytics::installed() { return installedHub; }
void KVOAnalytics::install(KVOAnalytics* hub) { installedHub = hub; }

// The size is read again on each pass, so a back end registered during a call also receives that
// call. Growing the vector moves the owning pointers but not the back ends, which keeps the
// reference in use valid.
template <class Call>
void KVOAnalytics::forEach(Call call) {
    // By index: a back end may register another while a call is forwarded.
    for (std::size_t i = 0; i < baseAnalytics.size(); ++i)
        if (baseAnalytics[i]) call(*baseAnalytics[i]);
}

void KVOAnalytics::updateTrackingStatus(bool canTrack) {
    forEach([&](KVOBaseGameAnalytics& a) { a.updateTrackingStatus(canTrack); });
}

void KVOAnalytics::trackError(ErrorTypes type, const std::string& message) {
    forEach([&](KVOBaseGameAnalytics& a) { a.trackError(type, message); });
}

void KVOAnalytics::track(const std::string& eventName, const std::optional<std::string>& eventAction,
                         std::int32_t eventValue) {
    forEach([&](KVOBaseGameAnalytics& a) { a.track(eventName, eventAction, eventValue); });
}

void KVOAnalytics::trackCustom(const std::string& eventName, const KVOAnalyticsFields& fields) {
    forEach([&](KVOBaseGameAnalytics& a) { a.trackCustom(eventName, fields); });
}

void KVOAnalytics::trackClick(const std::string& eventName) {
    forEach([&](KVOBaseGameAnalytics& a) { a.trackClick(eventName); });
}

void KVOAnalytics::trackPurchase(const std::string& productSKI, float productPriceInEur) {
    forEach([&](KVOBaseGameAnalytics& a) { a.logPurchaseEvent(productSKI, productPriceInEur); });
}

void KVOAnalytics::trackAdsImpression(KVOAdsType adType, const std::string& adPlatform, const std::string& adSource,
                                      const std::string& placement, const std::string& networkPlacement, double revenue,
                                      const KVOBaseGameAnalytics::AdParameters& adParameters) {
    forEach([&](KVOBaseGameAnalytics& a) {
        a.logAdImpression(adType, adPlatform, adSource, placement, networkPlacement, revenue, adParameters);
    });
}

void KVOAnalytics::trackAdsClicked(KVOAdsType adType, const std::string& adPlatform, const std::string& adSource,
                                   const std::string& placement, const std::string& networkPlacement, double revenue,
                                   const KVOBaseGameAnalytics::AdParameters& adParameters) {
    forEach([&](KVOBaseGameAnalytics& a) {
        a.logAdClicked(adType, adPlatform, adSource, placement, networkPlacement, revenue, adParameters);
    });
}

void KVOAnalytics::trackOpenedAd(KVOAdsType adType, const std::string& placement) {
    // For AdsReward and the placement "Shop" the name becomes "adsopened_adsreward_shop".
    std::string name = "adsOpened_" + std::string(toString(adType)) + "_" + placement;
    // The cast matters because tolower is undefined for negative char values, as bytes of
    // non-ASCII text can be.
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    track(name, std::nullopt, 1);
}

// Each call adds one more back end, so waking the hub twice would report everything twice.
void GCAnalytics::onAwake() { addAnalytics(std::make_unique<ServiceGameAnalytics>()); }

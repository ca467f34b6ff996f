/*
 * Translates hub calls into events for an analytics service that the whole process shares. The
 * first back end built without an explicit service causes a local one to be made and remembered,
 * and its constructor starts the initialisation. After that, each tracking method builds an event
 * with its parameters and hands it to one common sending step. Consent takes a separate path that
 * starts or stops collection; the tracking methods don't look at it and pass their events on
 * either way.
 */
#include "services/analytics/ServiceGameAnalytics.h"

#include "framework/facade/KVO.h"
#include "framework/files/KVOFilesUtils.h"
#include "framework/logging/KVOConst.h"
#include "framework/logging/KVOLogController.h"
#include "framework/utils/KVOUtils.h"
#include "platform/services/AccountSettings.h"
#include "platform/services/LocalAnalyticsService.h"

#include <cctype>

namespace {

// One slot for the process, empty until the first use or until a service is set.
std::shared_ptr<platform::AnalyticsService>& installedService() {
    static std::shared_ptr<platform::AnalyticsService> service;
    return service;
}

/// Events are kept beside the saves; without a data folder there is nowhere to keep them.
class NoAnalytics : public platform::AnalyticsService {
public:
    void initialize(std::string, std::function<void(bool)> done) override {
        // Success is reported through the main-thread queue, as a real service would answer later,
        // and an empty callback is skipped.
        if (done) KVO::runOnMain([done = std::move(done)] { done(true); });
    }
    void setExternalUserId(std::string) override {}
    void startDataCollection() override {}
    void stopDataCollection() override {}
    void recordEvent(platform::AnalyticsEvent) override {}
};

// The choice is made from the save path at the moment of the call, so that path must be set before
// the first back end is created. Otherwise the dropping service is remembered and stays until
// another is set.
std::shared_ptr<platform::AnalyticsService> makeLocalService() {
    if (KVOConst::gameSavePath.empty()) return std::make_shared<NoAnalytics>();
    // The file name is appended directly, so the save path has to end with its own separator for
    // the file to land inside that folder.
    return std::make_shared<platform::LocalAnalyticsService>(
        KVOFilesUtils::fileSystem(), KVOConst::gameSavePath + "analytics.jsonl",
        platform::AccountSettings::current().analyticsFileLimitBytes,
        [](std::function<void()> call) { KVO::runOnMain(std::move(call)); });
}

// The visitor must return something for each alternative, so "none" maps to an empty text; the
// other alternatives keep their type.
platform::AnalyticsValue toTyped(const KVOAnalyticsValue::Typed& value) {
    return std::visit(
        [](const auto& v) -> platform::AnalyticsValue {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                return std::string();
            else
                return v;
        },
        value);
}

} // namespace

ServiceGameAnalytics::ServiceGameAnalytics() : ServiceGameAnalytics(service()) {}

ServiceGameAnalytics::ServiceGameAnalytics(std::shared_ptr<platform::AnalyticsService> service)
    : service_(std::move(service)) {
    // The callback owns a copy of the environment name and doesn't touch this object, so it may
    // run after the back end is gone.
    service_->initialize(environment(), [environment = environment()](bool) {
        KVOLogController::logi("The analytics back end is initialised: " + environment);
    });
}

std::string ServiceGameAnalytics::environment() { return KVOConst::isRelease ? "production" : "test"; }

// Affects back ends created afterwards. Those already built hold their own shared pointer and go
// on with the service they started with.
void ServiceGameAnalytics::setService(std::shared_ptr<platform::AnalyticsService> service) {
    installedService() = std::move(service);
}

std::shared_ptr<platform::AnalyticsService> ServiceGameAnalytics::service() {
    if (!installedService()) installedService() = makeLocalService();
    return installedService();
}

// Calls with true, true, false lead to one start and one stop, because the flag remembers what was
// last requested. A false before any true stops nothing.
void ServiceGameAnalytics::updateTrackingStatus(bool canTrack) {
    // The player id is set on each call, and before collection starts, so that the service knows
    // it by then.
    service_->setExternalUserId(KVOUtils::getUniqueID());
    if (canTrack) {
        if (!wasAlreadyStarted) service_->startDataCollection();
        wasAlreadyStarted = true;
    } else if (wasAlreadyStarted) {
        service_->stopDataCollection();
        wasAlreadyStarted = false;
    }
}

void ServiceGameAnalytics::trackError(ErrorTypes type, const std::string& message) {
    send({"TrackError", {{"type", std::string(toString(type))}, {"message", message}}});
}

void ServiceGameAnalytics::track(const std::string& eventName, const std::optional<std::string>& eventAction,
                                 std::int32_t eventValue) {
    // An empty action and a value of 0 are left out of the parameters. The event "open" with value
    // 0 carries just its name, while an opened ad, tracked with 1, also has a "value" parameter.
    platform::AnalyticsEvent event{"TrackEvent", {{"event", eventName}}};
    if (eventAction && !eventAction->empty()) event.parameters.emplace_back("action", *eventAction);
    if (eventValue != 0) event.parameters.emplace_back("value", eventValue);
    send(std::move(event));
}

// A click is an ordinary tracked event with the action "click", so it arrives under "TrackEvent"
// too.
void ServiceGameAnalytics::trackClick(const std::string& eventName) { track(eventName, "click", 0); }

// Impressions and clicks share one event name and differ in the "event" parameter. Revenue is
// narrowed to float, the type purchases use as well.
void ServiceGameAnalytics::logAd(const char* kind, KVOAdsType adType, const std::string& adPlatform,
                                 const std::string& adSource, const std::string& placement,
                                 const std::string& networkPlacement, double revenue) {
    platform::AnalyticsEvent event{"TrackAds",
                                   {{"event", std::string(kind)},
                                    {"type", std::string(toString(adType))},
                                    {"adPlatform", adPlatform},
                                    {"adSource", adSource},
                                    {"networkPlacement", networkPlacement},
                                    {"revenue", float(revenue)}}};
    // Added after the fixed parameters, and left out when the ad has no placement.
    if (!placement.empty()) event.parameters.emplace_back("placement", placement);
    send(std::move(event));
}

// The extra ad parameters are not passed on to the service; the same holds for clicks.
void ServiceGameAnalytics::logAdImpression(KVOAdsType adType, const std::string& adPlatform,
                                           const std::string& adSource, const std::string& placement,
                                           const std::string& networkPlacement, double revenue, const AdParameters&) {
    logAd("impression", adType, adPlatform, adSource, placement, networkPlacement, revenue);
}

void ServiceGameAnalytics::logAdClicked(KVOAdsType adType, const std::string& adPlatform, const std::string& adSource,
                                        const std::string& placement, const std::string& networkPlacement,
                                        double revenue, const AdParameters&) {
    logAd("click", adType, adPlatform, adSource, placement, networkPlacement, revenue);
}

void ServiceGameAnalytics::logPurchaseEvent(const std::string& ski, float amount) {
    send({"TrackPurchase",
          {{"action", std::string("purchased")}, {"ski", ski}, {"currency", std::string("EUR")}, {"revenue", amount}}});
}

// Here the caller's name is the name of the event itself, not a parameter as in track. Field order
// is kept, and a repeated key is added again, not merged.
void ServiceGameAnalytics::trackCustom(const std::string& eventName, const KVOAnalyticsFields& fields) {
    platform::AnalyticsEvent event{eventName, {}};
    for (const auto& [key, value] : fields) {
        // A field without a value is left out, so it isn't reported as an empty text.
        if (std::holds_alternative<std::monostate>(value.value)) continue;
        event.parameters.emplace_back(key, toTyped(value.value));
    }
    send(std::move(event));
}

void ServiceGameAnalytics::send(platform::AnalyticsEvent event) {
    for (const auto& [key, value] : getDefaultParameters()) {
        std::string lower = key;
        for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
        event.parameters.emplace_back(lower, value);
    }
    service_->recordEvent(std::move(event));
}

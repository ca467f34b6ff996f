/*
 * Keeps two preferences, whether the question counts as asked and whether tracking is allowed, and
 * passes the outcome to ads and analytics. The start-up step and the panel's OK and NO buttons
 * store the tracking value first and then call updateTrackingSettings, which hands the wait for
 * the ads manager to KVOThread. The platform permission part is separate: it answers a request
 * with a fixed status through one pending callback.
 */
#include "services/ads/AdsPrivacyUI.h"

#include "framework/facade/KVOConsentStep.h"
#include "framework/logging/KVOLogController.h"
#include "framework/threads/KVOThread.h"
#include "platform/services/ServicePreferences.h"
#include "services/ads/KVOAdsMgr.h"
#include "services/analytics/KVOAnalytics.h"

MULVER_REGISTER_COMPONENT(AdsPrivacyUI)

namespace {

using platform::ServicePreferences;

constexpr const char* askKey = "canWeAskForTracking";
constexpr const char* trackingKey = "adsTracking";
constexpr std::int32_t asked = 100;

struct ConsentStep : KVOConsentStep {
    void showAdsPrivacy(std::function<void()> end) override { AdsPrivacyUI::showAdsPrivacy(std::move(end)); }
};

} // namespace

void AdsPrivacyUI::describe(platform::Describe<AdsPrivacyUI>& d) {
    d.handler("onClickedOK", &AdsPrivacyUI::onClickedOK)
        .handler("onClickedNO", &AdsPrivacyUI::onClickedNO)
        .handler("onClickedCONTINUE", &AdsPrivacyUI::onClickedCONTINUE);
}

void AdsPrivacyUI::install() { KVOConsentStep::install(std::make_shared<ConsentStep>()); }

void AdsPrivacyUI::showAdsPrivacy(AdsDelegateEndAds end) {
    ServicePreferences::store().setInt(askKey, asked);
    // Stored before updateTrackingSettings, whose last step reads it back through
    // isAdsTrackingAllowed.
    ServicePreferences::store().setInt(trackingKey, 1);
    updateTrackingSettings();
    if (end) end();
}

void AdsPrivacyUI::updateTrackingSettings() {
    ServicePreferences::setInt(askKey, asked);
    KVOThread::onStart(
        KVO::instance(),
        [] {
            // The wait is bounded: 31 sleeps of 50 ms, about 1.55 seconds, after which the next
            // step runs with or without a manager.
            for (int sleeps = 0; !KVOAdsMgr::managerExists() && sleeps < MANAGER_WAIT_SLEEPS; ++sleeps)
                KVOThread::wait(MANAGER_WAIT_SLEEP_MS);
        },
        [] {
            // Looked up again because the wait may have run out; ads and analytics are each
            // skipped when absent.
            if (KVOAdsMgr* manager = KVOAdsMgr::Instance()) manager->initAds();
            if (KVOAnalytics* hub = KVOAnalytics::installed()) hub->updateTrackingStatus(isAdsTrackingAllowed());
        });
}

// A value that was never stored reads as 0, so tracking counts as refused until a 1 is recorded.
bool AdsPrivacyUI::isAdsTrackingAllowed() { return ServicePreferences::store().getInt(trackingKey, 0) == 1; }

// An unset key reads as -1 and may be asked; the stored 100 ends that.
bool AdsPrivacyUI::canWeAskForTracking() { return ServicePreferences::store().getInt(askKey, -1) <= 0; }

AdsPrivacyUI* AdsPrivacyUI::create() { return KVO::create<AdsPrivacyUI>(templatePath, panelName); }

void AdsPrivacyUI::onClickedOK() { answer(1); }
void AdsPrivacyUI::onClickedNO() { answer(0); }

void AdsPrivacyUI::answer(std::int32_t tracking) {
    ServicePreferences::store().setInt(trackingKey, tracking);
    updateTrackingSettings();
    // The close drops the panel's callbacks, and the continuation may open another panel.
    auto end = std::exchange(endDialogPrivacyDelegate, {});
    onClickClose();
    if (end) end();
}

std::int32_t AppTrackingLogic::adsTrackingPref(AttStatus status) {
    switch (status) {
    case AttStatus::restricted:
    case AttStatus::denied: return 0;
    case AttStatus::authorized: return 1;
    default: return -1;
    }
}

void KVOAppTracking::request(std::function<void(AppTrackingLogic::AttStatus)> onDone) {
    pending = std::move(onDone);
    finish(status());
}

void KVOAppTracking::finish(AppTrackingLogic::AttStatus result) {
    // Emptied before the call, so a second finish does nothing and the callback may itself start a
    // new request.
    auto done = std::exchange(pending, {});
    if (!done) return;
    try {
        done(result);
    } catch (...) { KVOLogController::logexc(std::current_exception(), "KVOAppTracking.onDone"); }
}

#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

#include <functional>

using AdsDelegateEndAds = std::function<void()>;

/// The ad-tracking consent step of the start-up, and a consent panel with the same preference handling that
/// nothing opens. The step shows no panel: it records tracking as allowed, goes on at once and starts the
/// ads as soon as the ads manager exists.
class AdsPrivacyUI : public TulvoPanel {
    MULVER_COMPONENT(AdsPrivacyUI, TulvoPanel)
public:
    static constexpr const char* templatePath = "NEWUI/AdsPrivacyUI";
    static constexpr const char* panelName = "AdsPrivacyUI";
    /// Sleeps of 50 ms while waiting for the ads manager.
    static constexpr int MANAGER_WAIT_SLEEPS = 31;
    static constexpr int MANAGER_WAIT_SLEEP_MS = 50;

    AdsDelegateEndAds endDialogPrivacyDelegate;

    static void describe(platform::Describe<AdsPrivacyUI>& d);

    /// Makes this the facade's consent step; the app calls it once at start.
    static void install();
    static void showAdsPrivacy(AdsDelegateEndAds end);
    static void updateTrackingSettings();
    static bool isAdsTrackingAllowed();
    static bool canWeAskForTracking();
    static AdsPrivacyUI* create();

    void onClickedOK();
    void onClickedNO();
    void onClickedCONTINUE() { updateTrackingSettings(); }

private:
    void answer(std::int32_t tracking);
};

/// The platform's app-tracking permission; this build has none, so it is always granted.
class AppTrackingLogic {
public:
    enum class AttStatus : std::int32_t { notDetermined = 0, restricted = 1, denied = 2, authorized = 3 };
    static AttStatus fromNative(int value) {
        return value >= 0 && value <= 3 ? AttStatus(value) : AttStatus::notDetermined;
    }
    static bool isAllowed(AttStatus status) { return status == AttStatus::authorized; }
    /// The "adsTracking" value of a status: 1 allowed, 0 refused, -1 undecided.
    static std::int32_t adsTrackingPref(AttStatus status);
};

class KVOAppTracking {
public:
    static AppTrackingLogic::AttStatus status() { return AppTrackingLogic::AttStatus::authorized; }
    static void request(std::function<void(AppTrackingLogic::AttStatus)> onDone);
    static void finish(AppTrackingLogic::AttStatus result);

    static inline std::function<void(AppTrackingLogic::AttStatus)> pending;
};

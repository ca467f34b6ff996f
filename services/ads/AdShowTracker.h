#pragma once

/// The watchdog of the ad on screen: an ad that never reports closing is ended after a limit of real time
/// in the foreground, shorter while the network has not even reported it displayed.
class AdShowTracker {
public:
    static constexpr float NEVER_DISPLAYED_LIMIT_SECONDS = 60;

    explicit AdShowTracker(float displayedLimit) : displayedLimitSeconds(displayedLimit) {}

    void onAdStarted();
    void onAdDisplayed();
    void onAdClosed(bool isInBackground);
    /// Whether the last ad may have sent the app to the background; cleared by asking.
    bool takeResumeFromAd();
    /// Counts foreground time of an open flow; true once the ad is stuck.
    bool tick(float deltaSeconds, bool isInBackground);

    bool isShowing = false;
    float displayedLimitSeconds;
    bool isDisplayed = false;
    bool mayHaveCausedBackground = false;
    float shownSeconds = 0;
};

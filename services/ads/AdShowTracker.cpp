/*
 * Follows one ad from start through display to close, and counts the foreground time after which
 * it is stuck.
 */
#include "services/ads/AdShowTracker.h"

#include <utility>

void AdShowTracker::onAdStarted() {
    shownSeconds = 0;
    isShowing = true;
    isDisplayed = false;
    mayHaveCausedBackground = true;
}

void AdShowTracker::onAdDisplayed() {
    // The count restarts, so waiting for display does not eat into the displayed limit.
    shownSeconds = 0;
    isDisplayed = true;
}

void AdShowTracker::onAdClosed(bool isInBackground) {
    isShowing = false;
    // Closed in the background, the ad keeps its claim on the coming resume, which
    // takeResumeFromAd then collects.
    if (!isInBackground) mayHaveCausedBackground = false;
}

bool AdShowTracker::takeResumeFromAd() { return std::exchange(mayHaveCausedBackground, false); }

bool AdShowTracker::tick(float deltaSeconds, bool isInBackground) {
    if (!isShowing || isInBackground) return false;
    shownSeconds += deltaSeconds;
    return shownSeconds >= (isDisplayed ? displayedLimitSeconds : NEVER_DISPLAYED_LIMIT_SECONDS);
}

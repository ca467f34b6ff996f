/*
 * Decides when an ad may be requested, from the load in flight and the time of the last failure.
 */
#include "services/ads/AdLoadTracker.h"

#include <algorithm>
#include <cmath>

bool AdLoadTracker::shouldLoad(double now, bool isReady) const {
    if (isReady) return false;
    // Past the timeout the flag stays set but stops blocking, so an unanswered load needs no
    // callback to be replaced.
    if (isLoading && now - loadStartedAt < LOAD_TIMEOUT_SECONDS) return false;
    return now >= nextRetryAt;
}

void AdLoadTracker::onLoadStarted(double now) {
    loadStartedAt = now;
    isLoading = true;
}

void AdLoadTracker::onLoaded() {
    isLoading = false;
    nextRetryAt = 0;
    failuresInARow = 0;
}

void AdLoadTracker::onLoadFailed(double now) {
    isLoading = false;
    ++failuresInARow;
    nextRetryAt = now + getRetryDelay(failuresInARow);
}

float AdLoadTracker::getRetryDelay(std::int32_t failures) {
    // Five failures give 2^5 = 32; from six on, the cap applies.
    if (failures > 5) return MAX_RETRY_DELAY_SECONDS;
    return std::ldexp(1.f, std::max(failures, 1));
}

#pragma once

/// The rule every throttled base shares: a call when the period has run out, the overshoot dropped.
/// Starts at 0, so the first frame always brings a call; a rate of 0 gives one call and an endless period.
struct Throttle {
    float timerWaiting = 0;

    bool tick(float frameSeconds, float updateNumberPerSecond) {
        timerWaiting -= frameSeconds;
        if (timerWaiting > 0) return false;
        timerWaiting = 1 / updateNumberPerSecond;
        return true;
    }
};

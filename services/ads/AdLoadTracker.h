#pragma once

#include <cstdint>

/// The loads of one ad id: never two at once, and failed loads back off (2, 4, 8, 16, 32, then 64 seconds).
/// A load that never answers counts as lost after 120 seconds. Times are real seconds since start-up.
class AdLoadTracker {
public:
    static constexpr float LOAD_TIMEOUT_SECONDS = 120;
    static constexpr float MAX_RETRY_DELAY_SECONDS = 64;

    bool shouldLoad(double now, bool isReady) const;
    void onLoadStarted(double now);
    void onLoaded();
    void onLoadFailed(double now);
    /// The shown ad is used up.
    void onAdFinished() { isLoading = false; }
    static float getRetryDelay(std::int32_t failures);

    bool isLoading = false;
    double loadStartedAt = 0;
    double nextRetryAt = 0;
    std::int32_t failuresInARow = 0;
};

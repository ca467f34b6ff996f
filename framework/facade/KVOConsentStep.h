#pragma once

#include <functional>
#include <memory>

/// The ad-tracking consent step of the start-up. The ads layer installs it; without one the start-up goes on
/// at once.
class KVOConsentStep {
public:
    virtual ~KVOConsentStep() = default;

    /// Calls `end` once the start-up may go on.
    virtual void showAdsPrivacy(std::function<void()> end) = 0;

    /// Null removes it. Main thread.
    static void install(std::shared_ptr<KVOConsentStep> step);
    static std::shared_ptr<KVOConsentStep> current();
};

#pragma once

#include <functional>
#include <memory>

namespace platform {

/// The app's own native plug-in: the in-app rating flow and the advertising-id check.
class NativePlugin {
public:
    virtual ~NativePlugin() = default;

    /// Runs the rating flow, then exactly one of the three calls.
    virtual void onRateApp(std::function<void()> rated, std::function<void()> notRated,
                           std::function<void()> error) = 0;
    virtual void checkAdvertisingIdClient(std::function<void()> done) = 0;
};

/// What hosts the plug-in: the app's main activity, which makes a new plug-in object for every call.
class NativeHost {
public:
    virtual ~NativeHost() = default;

    /// Null when the plug-in is missing from this build or cannot be made.
    virtual std::unique_ptr<NativePlugin> createPlugin() = 0;
};

} // namespace platform

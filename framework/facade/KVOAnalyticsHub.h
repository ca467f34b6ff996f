#pragma once

#include <functional>
#include <memory>

/// The analytics hub as the facade sees it: made at the facade's creation, woken at once and started with
/// the facade. The analytics layer installs the factory that makes the game's hub.
class KVOAnalyticsHub {
public:
    virtual ~KVOAnalyticsHub() = default;

    virtual void onAwake() {}
    virtual void onStart() {}

    using Factory = std::function<std::unique_ptr<KVOAnalyticsHub>()>;
    /// Empty removes it; then the facade has no hub.
    static void setFactory(Factory factory);
    static std::unique_ptr<KVOAnalyticsHub> make();
};

#pragma once

#include "platform/services/NativeHost.h"

#include <functional>
#include <memory>
#include <string>

/// The bridge to the app's own native plug-in; the game uses it for the in-app rating flow.
class KVOLibBridge {
public:
    /// The plug-in's class name in the native build.
    static inline const std::string KVOLibUtils = "com.lib.tulvomk.kvolib.KVOLibUtils";

    /// The host of the plug-in (the app's main activity); null when there is none.
    static platform::NativeHost* getMainContext();
    /// A new plug-in object; null when the plug-in is missing or cannot be made.
    static std::unique_ptr<platform::NativePlugin> geKVOLibUtilsContext();

    /// Runs the rating flow: delegateEnd(true) when the player rated, delegateEnd(false) when the flow ended
    /// without a rating, errorDelegate when it could not start. Without a host or plug-in, errorDelegate at once.
    static void onRateApplication(std::function<void(bool)> delegateEnd, std::function<void()> errorDelegate);
    /// Without a host or plug-in nothing happens.
    static void checkAdvertisingId(std::function<void()> delegateEnd);

    /// The host in use: the local one unless replaced. Null means a build without the plug-in.
    static void setHost(std::shared_ptr<platform::NativeHost> host);
    /// Puts the local host back.
    static void useLocalHost();
};

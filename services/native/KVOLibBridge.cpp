/*
 * Finds the native host, makes a plug-in object from it for each request and forwards the game's
 * callbacks. The host sits in one process-wide slot and is created on first use unless one was
 * set. A missing host and a failed plug-in both end as a null plug-in, which callers check.
 */
#include "services/native/KVOLibBridge.h"

#include "framework/facade/KVO.h"
#include "framework/logging/KVOLogController.h"
#include "platform/services/LocalNativeHost.h"

namespace {

struct HostSlot {
    // Tells "nothing decided yet" from "decided to have no host". Without it, a null passed to
    // setHost would be replaced by the local host on the next request.
    bool chosen = false;
    std::shared_ptr<platform::NativeHost> host;
};

HostSlot& slot() {
    static HostSlot s;
    return s;
}

} // namespace

void KVOLibBridge::setHost(std::shared_ptr<platform::NativeHost> host) { slot() = {true, std::move(host)}; }

// Just empties the slot; the next getMainContext makes a new local host.
void KVOLibBridge::useLocalHost() { slot() = {}; }

platform::NativeHost* KVOLibBridge::getMainContext() {
    HostSlot& s = slot();
    if (!s.chosen)
        s = {true, std::make_shared<platform::LocalNativeHost>(
                       [](std::function<void()> call) { KVO::runOnMain(std::move(call)); })};
    // The slot keeps ownership, so do not hold this pointer across setHost or useLocalHost.
    return s.host.get();
}

std::unique_ptr<platform::NativePlugin> KVOLibBridge::geKVOLibUtilsContext() {
    platform::NativeHost* host = getMainContext();
    if (!host) return nullptr;
    try {
        return host->createPlugin();
    } catch (...) {
        // A plug-in that throws while being made is logged and treated as missing.
        KVOLogController::logexc(std::current_exception(), "KVOLibBridge: " + KVOLibUtils);
        return nullptr;
    }
}

void KVOLibBridge::onRateApplication(std::function<void(bool)> delegateEnd, std::function<void()> errorDelegate) {
    auto plugin = getMainContext() ? geKVOLibUtilsContext() : nullptr;
    if (!plugin) {
        if (errorDelegate) errorDelegate();
        return;
    }
    // The lambdas hold copies of the delegates, so they can still run after this function has
    // returned. Each checks for an empty delegate, because calling an empty std::function throws.
    plugin->onRateApp(
        [delegateEnd] {
            if (delegateEnd) delegateEnd(true);
        },
        [delegateEnd] {
            if (delegateEnd) delegateEnd(false);
        },
        [errorDelegate] {
            if (errorDelegate) errorDelegate();
        });
}

void KVOLibBridge::checkAdvertisingId(std::function<void()> delegateEnd) {
    auto plugin = getMainContext() ? geKVOLibUtilsContext() : nullptr;
    // The delegate is not called in this case, so a caller must not depend on it to continue.
    if (!plugin) return;
    plugin->checkAdvertisingIdClient([delegateEnd] {
        if (delegateEnd) delegateEnd();
    });
}

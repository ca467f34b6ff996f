/*
 * Gives modules their start settings and empty life-cycle hooks to override.
 */
#pragma once

#include <cstdint>
#include <functional>

/// Base of the framework's modules.
class KVOBaseModuleInterface {
public:
    std::int32_t initPriority = -1;
    bool isInMainThread = true;
    bool needWaitForFinish = true;

    KVOBaseModuleInterface(std::int32_t priority, bool inMainThread, bool waitForFinish)
        : initPriority(priority), isInMainThread(inMainThread), needWaitForFinish(waitForFinish) {}
    virtual ~KVOBaseModuleInterface() = default;

    virtual void onAwake() {}
    virtual void onStart() {}
    // The default is an empty function, which throws if called, so test the result first.
    virtual std::function<void()> onUpdateAction() { return {}; }

    // Captures the bare pointer: the module must outlive the returned action.
    std::function<void()> asStartAction() {
        return [this] { onStart(); };
    }
};

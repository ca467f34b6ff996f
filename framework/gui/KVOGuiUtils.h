#pragma once

#include "platform/scene/Ref.h"

#include <cstdint>
#include <functional>

namespace platform {
class Component;
class ScrollView;
} // namespace platform

/// Small helpers the toolkit's classes share.
struct KVOGuiUtils {
    /// Runs `action` on the main thread after `ms` of real time, hosted on the facade so that it also runs
    /// while `target` is inactive, and only if `target` still exists then. Nothing without a facade.
    static void runLaterIfAlive(platform::Component& target, std::int32_t ms, std::function<void()> action);
    /// Puts the scroll view back to its start now when `host` is active, and again 100 ms later.
    static void resetScrollView(platform::Component* host, platform::ScrollView* scrollMain);
};

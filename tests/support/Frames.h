#pragma once

#include "platform/scene/Engine.h"

#include <chrono>
#include <functional>
#include <thread>

namespace testing_support {

/// Runs frames of 1/60 s, with a little real time between them for workers, until `done` holds or a thousand
/// frames have run; whether it holds.
inline bool frameUntil(platform::Engine& engine, const std::function<bool()>& done) {
    for (int i = 0; i < 1000 && !done(); ++i) {
        engine.runFrame(1.f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

} // namespace testing_support

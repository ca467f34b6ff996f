#pragma once

#include "framework/facade/KVO.h"
#include "framework/logging/KVOConst.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

/// An engine with a facade in its scene, stepped a frame at a time.
struct FrameworkFixture : testing::Test {
    platform::Engine engine;
    KVO* facade = nullptr;

    FrameworkFixture() {
        KVOConst::isClosing = false;
        facade = &platform::SceneObject::create("KVO").add<KVO>();
    }
    ~FrameworkFixture() override { KVOConst::isClosing = false; }

    void frame(float seconds = 1.f / 60) { engine.runFrame(seconds); }
    void frames(int count, float seconds = 1.f / 60) {
        for (int i = 0; i < count; ++i) frame(seconds);
    }
};

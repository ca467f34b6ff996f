#pragma once

#include "framework/facade/KVO.h"
#include "framework/facade/KVOPrefs.h"
#include "framework/logging/KVOConst.h"
#include "platform/scene/Engine.h"
#include "platform/storage/PosixFileSystem.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>

/// An engine with a facade in its scene, stepped a frame at a time. The facade's data folder and preference
/// store are a fresh temporary folder.
struct FrameworkFixture : testing::Test {
    platform::test::TemporaryFolder dataFolder;
    platform::Engine engine;
    KVO* facade = nullptr;

    FrameworkFixture() {
        KVOConst::isClosing = false;
        useDataFolder();
        facade = &platform::SceneObject::create("KVO").add<KVO>();
    }
    ~FrameworkFixture() override {
        KVOConst::isClosing = false;
        KVOConst::isInBackground = false;
        KVOConst::gameSavePath.clear();
        KVO::setPersistentDataPath({});
    }

    void useDataFolder() {
        KVO::setPersistentDataPath(dataFolder.path());
        KVOConst::gameSavePath = dataFolder.path() + "/";
        KVOPrefs::install(std::make_shared<platform::PosixFileSystem>(), dataFolder / KVOPrefs::fileName);
    }

    void frame(float seconds = 1.f / 60) { engine.runFrame(seconds); }
    void frames(int count, float seconds = 1.f / 60) {
        for (int i = 0; i < count; ++i) frame(seconds);
    }
};

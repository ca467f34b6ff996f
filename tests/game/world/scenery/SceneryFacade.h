#pragma once

#include "framework/facade/KVO.h"
#include "framework/facade/KVOPrefs.h"
#include "framework/logging/KVOConst.h"
#include "game/state/RuvOruz.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/PosixFileSystem.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <memory>

/// The game's facade with a data folder of its own, so that tests running side by side never share the files
/// it writes. Declare it after the engine.
struct SceneryFacade {
    platform::test::TemporaryFolder dataFolder;
    RuvOruz* facade = nullptr;

    SceneryFacade() {
        KVO::setPersistentDataPath(dataFolder.path());
        KVOConst::gameSavePath = dataFolder.path() + "/";
        KVOPrefs::install(std::make_shared<platform::PosixFileSystem>(), dataFolder / KVOPrefs::fileName);
        facade = &platform::SceneObject::create("Facade").add<RuvOruz>();
    }
    ~SceneryFacade() {
        KVOConst::gameSavePath.clear();
        KVO::setPersistentDataPath({});
    }
};

#pragma once

#include "framework/facade/KVOPrefs.h"
#include "framework/facade/KVOStartupLogo.h"
#include "framework/logging/KVOConst.h"
#include "framework/utils/KVOUtils.h"
#include "game/state/Config.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/RuvOruzHooks.h"
#include "platform/device/ManualClock.h"
#include "platform/scene/Engine.h"
#include "platform/storage/PosixFileSystem.h"
#include "tests/framework/facade/FacadeGlobals.h"
#include "tests/game/state/saves/SaveTestSupport.h"
#include "tests/platform/storage/TemporaryFolder.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace ruvoruz_test {

/// The real files, with writes to chosen paths failing and folder creation throwing on demand.
class TestFiles : public platform::PosixFileSystem {
public:
    /// Reads of paths containing this text fail, except those of backups; empty lets every read through.
    std::string failReadsOf;
    /// The first write to a path containing this text "stops the process": neither it nor any later write
    /// reaches the disk, until `stopped` is cleared for the next process.
    std::string stopAtWriteTo;
    /// The process stops right after the first write to a path containing this text.
    std::string stopAfterWriteTo;
    bool stopped = false;

    /// Writes to a path containing this text fail; empty lets every write through.
    std::string failWritesTo;
    /// How many writes to such a path still succeed before they fail.
    int failAfterWrites = 0;
    platform::FileError failWith = platform::FileError::IoError;
    bool throwOnFolders = false;

    platform::FileResult<std::vector<std::uint8_t>> readBytes(const std::string& path) override {
        if (!failReadsOf.empty() && path.find(failReadsOf) != std::string::npos && !path.ends_with(".bak"))
            return platform::FileError::IoError;
        return PosixFileSystem::readBytes(path);
    }
    platform::FileError writeBytes(const std::string& path, std::span<const std::uint8_t> data) override {
        if (!stopAtWriteTo.empty() && path.find(stopAtWriteTo) != std::string::npos) stopped = true;
        if (stopped) return platform::FileError::IoError;
        if (!failWritesTo.empty() && path.find(failWritesTo) != std::string::npos && failAfterWrites-- <= 0)
            return failWith;
        const platform::FileError written = PosixFileSystem::writeBytes(path, data);
        if (!stopAfterWriteTo.empty() && path.find(stopAfterWriteTo) != std::string::npos) stopped = true;
        return written;
    }
    platform::FileError createDirectories(const std::string& path) override {
        if (throwOnFolders) throw std::runtime_error("the disk went away");
        return PosixFileSystem::createDirectories(path);
    }
};

/// Records what the facade asks of its neighbours.
class RecordingHooks : public RuvOruzHooks {
public:
    std::vector<std::string> calls;
    Action heldStart;
    bool holdStart = false;
    bool gameController = false;
    bool adOpen = false;
    bool resumeFromAd = false;

    void fetchRemoteConfig(const std::string&, OpenLink, Action startGame) override {
        calls.push_back("fetchRemoteConfig");
        if (holdStart)
            heldStart = std::move(startGame);
        else if (startGame)
            startGame();
    }
    void trackStart() override { calls.push_back("trackStart"); }
    void sendStartEvents() override { calls.push_back("sendStartEvents"); }
    void showIntro() override { calls.push_back("showIntro"); }
    bool hasGameController() override { return gameController; }
    void pauseGame() override { calls.push_back("pauseGame"); }
    void needToPauseGame() override { calls.push_back("needToPauseGame"); }
    bool isAdsOpen() override { return adOpen; }
    bool takeResumeFromAd() override { return std::exchange(resumeFromAd, false); }

    bool called(const std::string& name) const { return std::ranges::find(calls, name) != calls.end(); }
};

class FakeLogo : public KVOBehaviour, public KVOStartupLogo {
public:
    int dismissed = 0;
    LanguageChosen chosen;
    void onShowWithDelegate(bool, LanguageChosen onChoosedLanguage) override { chosen = std::move(onChoosedLanguage); }
    void onDismissLogo() override { ++dismissed; }
};

/// An engine with a boot scene, a main menu (1) and a game scene (2), a fresh data folder and preference store, a
/// hand-set clock and recording hooks; the game facade is made by the test.
struct RuvOruzFixture : testing::Test {
    /// 2024-03-01 12:00 UTC.
    static constexpr std::int64_t startMs = 1'709'294'400'000LL;

    platform::test::TemporaryFolder dataFolder;
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(startMs);
    std::shared_ptr<TestFiles> files = std::make_shared<TestFiles>();
    std::shared_ptr<RecordingHooks> hooks = std::make_shared<RecordingHooks>();
    platform::Engine engine;
    FakeLogo* logo = nullptr;

    RuvOruzFixture() {
        KVOConst::isClosing = false;
        KVOConst::isFirstOpen = false;
        KVOConst::isInBackground = false;
        KVOUtils::setClock(clock);
        KVO::setPersistentDataPath(dataFolder.path());
        KVOPrefs::install(std::make_shared<platform::PosixFileSystem>(), dataFolder / KVOPrefs::fileName);
        RuvOruz::setSaveFileSystem(files);
        RuvOruz::installHooks(hooks);
        for (int scene = 0; scene < 3; ++scene)
            engine.registerScene(scene, "Scene" + std::to_string(scene), [](platform::Scene&) {});
    }
    ~RuvOruzFixture() override {
        RuvOruz::installHooks(nullptr);
        RuvOruz::setSaveFileSystem(nullptr);
        testing_support::settleFacadeGlobals();
    }

    RuvOruz& makeFacade(bool withLogo = false) {
        auto& object = platform::SceneObject::create("Facade");
        object.setActive(false);
        auto& facade = object.add<RuvOruz>();
        if (withLogo) {
            logo = &platform::SceneObject::create("Logo").add<FakeLogo>();
            facade.loadingScreenPanel = logo;
        }
        object.setActive(true);
        return facade;
    }
    /// The process ends and a new one starts on the same files.
    RuvOruz& restart() {
        RuvOruz::get()->object().destroy();
        frame();
        return makeFacade();
    }

    void frame(float seconds = 1.f / 60) { engine.runFrame(seconds); }
    void frames(int count, float seconds = 1.f / 60) {
        for (int i = 0; i < count; ++i) frame(seconds);
    }
    /// Frames, with a little real time between them for workers, until `done` holds.
    bool frameUntil(const std::function<bool()>& done) { return testing_support::frameUntil(engine, done); }
    void loadScene(int scene) {
        engine.loadScene(scene);
        frame();
    }

    /// Slot `slot` holds a new game of the grass world and is played in the game scene.
    GameSaveData& playNewGame(RuvOruz& facade, int slot = 1) {
        facade.activeSaveSlot = slot;
        facade.newGameData = std::make_unique<GameSaveData>(saves_test::playableSlot());
        hooks->gameController = true;
        loadScene(2);
        return *RuvOruz::game();
    }

    std::string slotFile(int slot) const {
        return dataFolder.path() + "/n_save/savedGames" + std::to_string(slot) + ".gdd";
    }
};

} // namespace ruvoruz_test

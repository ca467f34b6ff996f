/*
 * Gives the facade tests an engine, a recording facade and logo, a temporary data folder and a
 * clock set by hand. The constructor resets process-wide flags and points the clock, the data path
 * and the preferences at the test's own objects before a facade exists. After that makeFacade
 * builds one and the frame helpers drive it. The destructor waits for the connectivity worker and
 * clears the shared state.
 */
#pragma once

#include "framework/facade/KVO.h"
#include "framework/facade/KVOPrefs.h"
#include "framework/facade/KVOStartupLogo.h"
#include "framework/logging/KVOConst.h"
#include "framework/logging/KVOLogController.h"
#include "framework/utils/KVOUtils.h"
#include "platform/device/ManualClock.h"
#include "platform/scene/Engine.h"
#include "platform/storage/PosixFileSystem.h"
#include "tests/framework/facade/FacadeGlobals.h"
#include "tests/platform/storage/TemporaryFolder.h"
#include "tests/support/Frames.h"
#include "tests/support/SinkLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// The lines the framework's logger writes to its sink while alive, with their level prefixes ("I: ", "E: ").
/// A game facade that records what the framework asks of it.
class TestFacade : public KVO {
public:
    // Static, because a refused second facade is destroyed and could not be asked afterwards. The
    // fixture sets it to 0 before each test.
    static inline int awakeCount = 0;
    std::vector<std::string> calls;
    Action startCallback;
    bool activeAnswer = true;
    bool throwWhenInactive = false;
    bool hasConfig = false;
    std::string userId;
    // Starts at 5 so that a test can tell an untouched amount from a granted one.
    std::int32_t diamonds = 5;

    void saveConfig() override {
        calls.push_back("saveConfig");
        // The base still runs, so a configuration file is written that a later facade can load.
        KVO::saveConfig();
    }
    void saveGame() override { calls.push_back("saveGame"); }
    void loadGame() override { calls.push_back("loadGame"); }
    void startGame() override { calls.push_back("startGame"); }
    // Keeps the callback without calling it, so the test decides when the game reports that it is
    // ready.
    void gameInit(Action delegateStart) override {
        calls.push_back("gameInit");
        startCallback = std::move(delegateStart);
    }
    void onAwake() override { ++awakeCount; }
    void onGameIsInactive(std::int32_t) override {
        // Throws before recording, so a failed step leaves no "inactive" entry.
        if (throwWhenInactive) throw std::runtime_error("no save");
        calls.push_back("inactive");
    }
    bool onGameIsActive(std::int32_t) override {
        calls.push_back("active");
        return activeAnswer;
    }
    bool called(const std::string& name) const { return std::find(calls.begin(), calls.end(), name) != calls.end(); }

protected:
    void grantFirstOpenDiamonds(std::int32_t amount) override { diamonds = amount; }
    void turnOffTutorial() override { calls.push_back("turnOffTutorial"); }
    // Hands out the member's own address, so an id the framework attaches lands in userId. Null
    // says that there is no configuration to keep an id in.
    std::string* configUserId() override { return hasConfig ? &userId : nullptr; }
};

// Counts what the facade asks of the logo and keeps the language callback; loading goes on only
// when a test calls it.
class FakeLogo : public KVOBehaviour, public KVOStartupLogo {
public:
    int shown = 0;
    int dismissed = 0;
    bool firstOpen = false;
    LanguageChosen chosen;

    void onShowWithDelegate(bool isFirstOpen, LanguageChosen onChoosedLanguage) override {
        ++shown;
        firstOpen = isFirstOpen;
        chosen = std::move(onChoosedLanguage);
    }
    void onDismissLogo() override { ++dismissed; }
};

/// An engine without a facade, a fresh data folder and preference store, and a hand-set clock.
struct FacadeFixture : testing::Test {
    /// 1,000,000 seconds after 2010-01-01 00:00 UTC.
    static constexpr std::int64_t startMs = (1'262'304'000LL + 1'000'000LL) * 1000;

    // Members are destroyed in reverse order: the engine goes before the data folder, and the log
    // goes last, so it still catches lines written while the engine shuts down.
    testing_support::SinkLines log;
    platform::test::TemporaryFolder dataFolder;
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(startMs);
    platform::Engine engine;
    FakeLogo* logo = nullptr;

    FacadeFixture() {
        KVOConst::isClosing = false;
        KVOConst::isFirstOpen = false;
        KVOConst::isInBackground = false;
        KVOConst::KVOStatus = "";
        TestFacade::awakeCount = 0;
        KVOUtils::setClock(clock);
        KVO::setPersistentDataPath(dataFolder.path());
        // A new store over the new folder keeps preferences of an earlier test out of this one.
        KVOPrefs::install(std::make_shared<platform::PosixFileSystem>(), dataFolder / KVOPrefs::fileName);
    }
    // The body runs before the members are destroyed, so a worker that is still probing can end
    // while the log and the folder exist.
    ~FacadeFixture() override { testing_support::settleFacadeGlobals(); }

    /// The facade on an object of its own, created with a logo popup when asked; `setUp` runs before its
    /// creation hook.
    TestFacade& makeFacade(bool withLogo, const std::function<void(TestFacade&)>& setUp = {}) {
        auto& object = platform::SceneObject::create("KVO");
        // An inactive object holds back the creation hook until setActive(true), so the logo panel
        // and the changes made by setUp are in place when the hook runs.
        object.setActive(false);
        auto& facade = object.add<TestFacade>();
        if (withLogo) {
            logo = &platform::SceneObject::create("Logo").add<FakeLogo>();
            // Hidden at first, so that a test can see the facade show it.
            logo->object().setActive(false);
            facade.loadingScreenPanel = logo;
        }
        if (setUp) setUp(facade);
        object.setActive(true);
        // If a facade already exists, the new one has been destroyed during activation. The caller
        // may then do no more with this reference than put its address in a platform::Ref.
        return facade;
    }

    void frame(float seconds = 1.f / 60) { engine.runFrame(seconds); }
    void frames(int count, float seconds = 1.f / 60) {
        for (int i = 0; i < count; ++i) frame(seconds);
    }
    /// Frames, with a little real time between them for workers, until `done` holds.
    bool frameUntil(const std::function<bool()>& done) { return testing_support::frameUntil(engine, done); }
};

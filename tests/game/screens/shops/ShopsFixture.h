/*
 * Builds a small running game for the shop tests and takes it down again. The constructor points
 * the process-wide facade, preferences, clock and scene at objects the fixture owns; a test then
 * changes the save slot, clicks buttons by path and reads labels or the lists kept by the scene
 * double. Ads answer from switches the test sets beforehand, inside the same call unless an
 * interstitial is held. Engine time moves only through frame and frames. Because the installed
 * state is global, the destructor has to clear it before the members go.
 */
#pragma once

#include "framework/facade/KVOPrefs.h"
#include "framework/localization/KVOLoc.h"
#include "framework/logging/KVOConst.h"
#include "framework/utils/KVOUtils.h"
#include "game/screens/shops/ShopsGame.h"
#include "game/state/Config.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/RuvOruzHooks.h"
#include "platform/device/ManualClock.h"
#include "platform/graphics/SpriteLibrary.h"
#include "platform/scene/ContentLoader.h"
#include "platform/scene/Engine.h"
#include "platform/services/ServicePreferences.h"
#include "platform/storage/PosixFileSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "tests/platform/storage/TemporaryFolder.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace shops_test {

/// Ads as the facade reaches them: whether a rewarded ad is ready, and the answer each one gives.
class AdHooks : public RuvOruzHooks {
public:
    bool rewardReady = false;
    // Handed to the reward callback as its answer; false plays an ad that was broken off.
    bool watchToTheEnd = true;
    int rewardedShown = 0;
    int interstitials = 0;
    /// An interstitial keeps the panel open until the test ends it.
    Action heldInterstitial;
    bool holdInterstitials = false;

    bool isRewardAdsAvailable() override { return rewardReady; }
    void showRewardedAds(int, std::function<void(bool)> done) override {
        // The answer is given before this call returns, so right after a click the test can check
        // what the reward changed.
        ++rewardedShown;
        if (done) done(watchToTheEnd);
    }
    void showInterstitialAds(int, Action done) override {
        ++interstitials;
        // A held callback is run by nobody here: the test has to invoke heldInterstitial itself,
        // and a second held ad replaces the first.
        if (holdInterstitials)
            heldInterstitial = std::move(done);
        else if (done)
            done();
    }
};

/// The game scene as the shops see it, recording what they ask of it.
class FakeScene : public ShopsGame {
public:
    std::vector<std::string> sounds;
    std::vector<std::string> infos;
    std::vector<std::string> calls;
    std::vector<std::vector<GlobalRewardItems>> rewards;
    bool mulver = true;
    // What mulverLevel answers; a test may set it, and the next recount overwrites it.
    int storedLevel = 0;
    /// The diamond shop's close callback, while it is open.
    DelegateOnDialogClicked diamondShopClose;
    KVOBehaviour* host = nullptr;

    void resumeGame() override { calls.push_back("resume"); }
    KVOBehaviour* sceneHost() override { return host; }
    bool hasMulver() override { return mulver; }
    int mulverLevel() override { return storedLevel; }
    // Runs the real counting rule of the base class and keeps its result, so later calls of
    // mulverLevel agree with the last recount.
    int recountMulverLevel() override { return storedLevel = ShopsGame::recountMulverLevel(); }
    void rebuildMulver() override { calls.push_back("rebuild"); }
    void startMulverWithParticle() override { calls.push_back("start"); }
    void playSound(std::string_view name) override { sounds.emplace_back(name); }
    void showInfoDialog(const std::string& message, const std::string&, const std::string&) override {
        infos.push_back(message);
    }
    void showDiamondShop(DelegateOnDialogClicked onClose) override {
        calls.push_back("diamond shop");
        diamondShopClose = std::move(onClose);
    }
    void closeDiamondShop() {
        // The callback is taken out before it runs, so a second close does nothing and a callback
        // that opens the shop again keeps its new one.
        if (auto close = std::exchange(diamondShopClose, {})) close(-1, KVODialogButtonType::DialogClose);
    }
    void showRewards(std::string_view label, std::vector<GlobalRewardItems> items, bool) override {
        calls.push_back("rewards " + std::string(label));
        rewards.push_back(std::move(items));
    }
    // Compares whole entries, so a reward call is found only with its label, as "rewards "
    // followed by that label.
    int count(const std::string& call) const { return int(std::ranges::count(calls, call)); }
};

/// A game facade with a fresh slot, the game's content and a UI root of 1024 x 768, with the shops' scene
/// replaced by a recording one.
struct ShopsFixture : testing::Test {
    // Members are destroyed in reverse order, so the folder goes last, after everything below that
    // may use its files.
    platform::test::TemporaryFolder dataFolder;
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(1'709'294'400'000LL);
    std::shared_ptr<AdHooks> ads = std::make_shared<AdHooks>();
    std::shared_ptr<FakeScene> scene = std::make_shared<FakeScene>();
    platform::Engine engine;
    platform::UIInput input;
    std::unique_ptr<platform::ContentLoader> content;
    std::unique_ptr<platform::SpriteLibrary> sprites;
    RuvOruz* facade = nullptr;
    platform::UIRoot* root = nullptr;

    ShopsFixture() {
        // These flags are static and would otherwise carry over from whichever test ran before in
        // the same process.
        KVOConst::isClosing = false;
        KVOConst::isFirstOpen = false;
        KVOConst::isInBackground = false;
        KVOConst::isInternetConnection = true;
        KVOUtils::setClock(clock);
        KVO::setPersistentDataPath(dataFolder.path());
        KVOPrefs::install(std::make_shared<platform::PosixFileSystem>(), dataFolder / KVOPrefs::fileName);
        platform::ServicePreferences::install(&KVOPrefs::store());
        RuvOruz::installHooks(ads);
        ShopsGame::install(scene);
        platform::UIRoot::setScreenSize(1024, 768);
        root = &platform::SceneObject::create("UIRoot").add<platform::UIRoot>();
        engine.addModule(input);
        content = std::make_unique<platform::ContentLoader>(MULVER_SOURCE_CONTENT_DIR);
        sprites = std::make_unique<platform::SpriteLibrary>(std::string(MULVER_SOURCE_CONTENT_DIR) + "/sprites");
        KVO::setContentLoader(content.get());
        auto& object = platform::SceneObject::create("Facade");
        // The facade is added while its object is inactive and switched on afterwards, once the
        // hooks, preferences and content are all installed.
        object.setActive(false);
        facade = &object.add<RuvOruz>();
        object.setActive(true);
        facade->activeSaveSlot = 1;
        facade->newGameData = std::make_unique<GameSaveData>();
        // Ten parts, numbered 0 to 9, all start at level 0; tests index this list directly, so it
        // must keep that length.
        slot().activePartsLevels = std::vector<std::uint8_t>(10, 0);
        slot().maxProgressBars = std::vector<float>{100, 100};
        slot().activeProgressBars = std::vector<float>{100, 100};
        slot().activeMaxMineralsNumber = 40;
        // The first frame runs only now, when the slot already has its levels, bars and load
        // limit.
        frame();
    }
    ~ShopsFixture() override {
        // The loader was installed as a raw pointer into content and the engine was given input by
        // reference, so both are withdrawn here, while those members still exist.
        KVO::setContentLoader(nullptr);
        engine.removeModule(input);
        ShopsGame::install(nullptr);
        RuvOruz::installHooks(nullptr);
        platform::ServicePreferences::install(nullptr);
        KVOConst::isClosing = false;
        KVOConst::isInternetConnection = true;
        KVOConst::gameSavePath.clear();
        KVO::setPersistentDataPath({});
        KVOUtils::setClock(nullptr);
    }

    GameSaveData& slot() { return *RuvOruz::game(); }
    Config& config() { return *RuvOruz::cf(); }
    void frame(float seconds = 1.f / 60) { engine.runFrame(seconds); }
    void frames(int count, float seconds = 1.f / 60) {
        for (int i = 0; i < count; ++i) frame(seconds);
    }

    /// The encyclopedia knows these cell codes in the slot's world.
    void discover(std::initializer_list<int> codes) {
        // Has to come before the loop, which dereferences wikiMinerals without a check.
        config().checkWikiMineralsArray();
        for (int code : codes)
            (*config().wikiMinerals)[std::size_t(
                Config::updateWikiIDDependsOnWorld(MineralType(code), slot().worldTypeID))] = 1;
    }

    static platform::SceneObject& child(platform::SceneObject& from, std::string_view path) {
        // A single dot names the starting object itself; a path that is not found throws with both
        // names, which fails the test at once instead of leading to a null pointer.
        if (path == ".") return from;
        platform::SceneObject* found = from.findChild(path);
        if (!found) throw std::runtime_error("no " + std::string(path) + " under " + from.name());
        return *found;
    }
    static std::string text(platform::SceneObject& from, std::string_view path) {
        // The object at the path must carry a Label, as the result is used unchecked.
        return child(from, path).get<platform::Label>()->text;
    }
    static bool shown(platform::SceneObject& from, std::string_view path) {
        // Takes the parents into account: a child that is switched on under a hidden panel counts
        // as not shown.
        return child(from, path).activeInHierarchy();
    }
    /// Clicks the button at that path as the player would.
    static void click(platform::SceneObject& from, std::string_view path) {
        auto* button = child(from, path).get<platform::Button>();
        ASSERT_NE(button, nullptr) << path;
        // A failed ASSERT returns from click only, so the calling test runs on and its later
        // checks fail as well.
        ASSERT_TRUE(button->isEnabled() && child(from, path).activeInHierarchy()) << path << " is not clickable";
        button->onClick.invoke();
    }
};

} // namespace shops_test

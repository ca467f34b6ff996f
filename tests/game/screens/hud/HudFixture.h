/*
 * Sets up a working HUD for tests over a fake game scene. HudFixture installs the clock, data
 * folder, ad hooks and scene services into the game's static slots, creates the facade with one
 * save, and takes the installs out again at the end. showHud() creates the HUD, and frame() moves
 * the clock and the engine together. Requests to the scene land in FakeScene, which records many
 * of them and keeps the close callback of an opened screen until closeScreen(). AdsHooks likewise
 * holds the answer to a rewarded ad until the test gives it.
 */
#pragma once

#include "framework/facade/KVOPrefs.h"
#include "framework/gui/DialogUtils.h"
#include "framework/logging/KVOConst.h"
#include "framework/utils/KVOUtils.h"
#include "game/screens/hud/ConsoleTextScript.h"
#include "game/screens/hud/GameActions.h"
#include "game/screens/hud/GameScreenServices.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/RuvOruzHooks.h"
#include "game/world/bases/BuildBaseScript.h"
#include "platform/device/ManualClock.h"
#include "platform/scene/ContentLoader.h"
#include "platform/scene/Engine.h"
#include "platform/services/ServicePreferences.h"
#include "platform/storage/PosixFileSystem.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "tests/platform/storage/TemporaryFolder.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace hud_test {

/// The game scene as the screens see it: answers set by the test, calls recorded in order. Pausing and resuming
/// follow the scene controller's protocol, so that screens hide and the HUD comes back as in the game.
struct FakeScene : GameScreenServices {
    // An entry is the name of the call and, where one is recorded, its argument, such as "bomb 3"
    // or "holder 4,5". called() and count() compare the whole string.
    std::vector<std::string> calls;
    bool running = true;
    bool tutorialOpen = false;
    bool busy = false;
    bool moving = false;
    int mulverX = 10, mulverY = 5;
    int cell = 101;
    bool holderPlaced = true;
    bool rewardAd = false;
    std::vector<int> closableMissions;
    std::vector<std::string> ownedProducts;
    // The two defaults are marks, not places: the compass switches itself off when it gets them. A
    // test that wants a direction sets a real point.
    platform::Vec2 nearestToBuild{9999999, 9999999};
    platform::Vec2 nearestBuilt{9999998, 9999998};
    platform::SceneObject* mulver = nullptr;
    std::int64_t diamondCost = 10, moneyCost = 30000;
    bool built = false;
    bool enoughDiamonds = true;
    int mapDeepValue = 0;
    std::vector<platform::Vec2> teleports;
    /// The close callback of the last screen opened elsewhere.
    Action pendingClose;
    // Held until the test calls it with the result; another purchase replaces it.
    std::function<void(bool)> pendingPurchase;

    bool called(const std::string& name) const { return std::ranges::find(calls, name) != calls.end(); }
    int count(const std::string& name) const { return int(std::ranges::count(calls, name)); }
    void closeScreen() {
        // Takes the callback out before running it. A screen opened from inside the callback then
        // keeps its own, and closing again with none pending does nothing.
        if (auto close = std::exchange(pendingClose, {})) close();
    }

    void pauseGame() override {
        calls.push_back("pause");
        KVOUtils::updateTime(0);
        KVO::hideAllIfExist();
    }
    void resumeGame() override {
        calls.push_back("resume");
        KVOUtils::updateTime(1);
        KVO::hideAllIfExist();
        // Comes last, because hideAllIfExist() would hide the HUD again and messages are refused
        // while the time scale is still 0. A test may resume without a HUD, hence the check.
        if (auto* hud = GameActions::find()) hud->onShow();
    }
    bool isGameRunning() override { return running; }
    bool isAnyTutorialOpened() override { return tutorialOpen; }
    void offerLowFuelTutorial() override { calls.push_back("lowFuelTutorial"); }
    bool canCloseMission(int type) override {
        return std::ranges::find(closableMissions, type) != closableMissions.end();
    }
    platform::Vec2 nearestBaseToBuild(platform::Label*) override { return nearestToBuild; }
    platform::Vec2 nearestBuiltBase(platform::Label*) override { return nearestBuilt; }
    void buyNewLife(int isFreeLife, float, float) override {
        calls.push_back("buyNewLife " + std::to_string(isFreeLife));
    }
    void restartBoss() override { calls.push_back("restartBoss"); }
    void setArrowsVisible(bool) override {}
    void hideArrowsOnly() override {}
    void releaseArrows() override {}
    bool hasMulver() override { return true; }
    // Null until a test sets it; the fake does not own the object.
    platform::SceneObject* mulverObject() override { return mulver; }
    bool mulverBusy() override { return busy; }
    bool mulverMoving() override { return moving; }
    int mulverFieldX() override { return mulverX; }
    int mulverFieldY() override { return mulverY; }
    platform::Vec2 mulverPosition() override { return {12.5f, -6.4f}; }
    int cellAt(int, int) override { return cell; }
    void destroyNearPlayer(int size) override { calls.push_back("bomb " + std::to_string(size)); }
    bool useWoodenHolder(int x, int y) override {
        calls.push_back("holder " + std::to_string(x) + "," + std::to_string(y));
        return holderPlaced;
    }
    bool canTeleport() override { return true; }
    void teleportTo(float x, float y) override { teleports.push_back({x, y}); }
    void restartAfterDeath() override { calls.push_back("restartAfterDeath"); }
    void setTileGridVisible(bool visible) override { calls.push_back(visible ? "gridShown" : "gridHidden"); }
    std::int64_t baseDiamondCost(BuildBaseScript&) override { return diamondCost; }
    std::int64_t baseMoneyCost(BuildBaseScript&) override { return moneyCost; }
    bool baseHasEnoughDiamonds(BuildBaseScript&) override { return enoughDiamonds; }
    bool buildBase(BuildBaseScript&) override {
        // The attempt is recorded whether or not it succeeds; `built` decides the answer.
        calls.push_back("buildBase");
        return built;
    }
    void enableMapPreview() override { calls.push_back("mapOn"); }
    void disableMapPreview() override { calls.push_back("mapOff"); }
    void mapShowPlayer() override {}
    int mapDeep() override { return mapDeepValue; }
    void openShop(Action closed) override { open("shop", std::move(closed)); }
    void openUserPanel(int tab, Action closed) override { open("userPanel " + std::to_string(tab), std::move(closed)); }
    void openDiamondShop(Action closed) override { open("diamondShop", std::move(closed)); }
    void openRefill(int type) override { calls.push_back("refill " + std::to_string(type)); }
    void openSpecialPack(int index, Action closed) override {
        open("pack " + std::to_string(index), std::move(closed));
    }
    void openSpecialOffer(Action closed) override { open("offer", std::move(closed)); }
    void openLoadList(Action cancelled) override { open("loadList", std::move(cancelled)); }
    void showInfo(const std::string& message, const std::string&, const std::string& sprite) override {
        calls.push_back("info " + message);
        // Kept in a field of its own, because the recorded call holds just the message.
        infoSprite = sprite;
    }
    std::string infoSprite;
    void showReward(const std::string& label, const GlobalRewardItems& reward, Action closed) override {
        // A reward of 10 with the label ads_reward is recorded as "reward ads_reward 10".
        open("reward " + label + " " + std::to_string(reward.toAdd), std::move(closed));
    }
    bool isRewardAdAvailable() override { return rewardAd; }
    void addRewardedListener(RewardAdsInterface*) override {}
    bool isProductBought(const std::string& id) override {
        return std::ranges::find(ownedProducts, id) != ownedProducts.end();
    }
    void purchase(const std::string& id, std::function<void(bool)> done) override {
        calls.push_back("purchase " + id);
        pendingPurchase = std::move(done);
    }
    /// Probes run on workers: counted, and held while `holdProbes` is set.
    std::atomic<int> probes = 0;
    std::atomic<bool> holdProbes = false;
    void checkInternetConnection() override {
        // Counted before the wait, so a test can see that a probe has begun while it is still
        // held. The worker then stays in the loop until the test clears `holdProbes`; both fields
        // are atomic because two threads use them.
        ++probes;
        while (holdProbes) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Only type 7 has a picture. The empty name for other types lets a test see the popup's
    // fallback.
    std::string mineralSprite(int type) override { return type == 7 ? "minerals/grass_07" : ""; }
    std::string missionBoardSprite() override { return "ui/mission_gold"; }
    void playLowFuel() override { calls.push_back("lowFuelSound"); }
    void playBtnBack() override {}

private:
    // There is room for one callback: opening another screen before closeScreen() drops the
    // earlier one without calling it.
    void open(std::string name, Action closed) {
        calls.push_back(std::move(name));
        pendingClose = std::move(closed);
    }
};

/// What the facade asks of the ads: a rewarded ad held until the test answers it, interstitials at once.
struct AdsHooks : RuvOruzHooks {
    bool rewardReady = true;
    std::function<void(bool)> pendingReward;
    std::vector<int> interstitials;
    bool isRewardAdsAvailable() override { return rewardReady; }
    void showRewardedAds(int, std::function<void(bool)> done) override { pendingReward = std::move(done); }
    void showInterstitialAds(int placement, Action done) override {
        interstitials.push_back(placement);
        // Calls back before returning, so the code after the request already finds the ad
        // finished.
        if (done) done();
    }
    void answerReward(bool watched) {
        // Emptied before the call, so one request is answered once and a new ad asked for inside
        // the callback is not lost.
        if (auto done = std::exchange(pendingReward, {})) done(watched);
    }
};

/// An engine with the game facade over a fresh data folder and a hand-set clock, one slot state, a UI root of
/// 1024 x 768, the game's content and the fake scene. The HUD comes from its real template.
struct HudFixture : testing::Test {
    /// 2024-03-01 12:00 UTC.
    static constexpr std::int64_t startMs = 1'709'294'400'000LL;

    // Members are destroyed in reverse order, so the folder goes last, after the engine and the
    // content.
    platform::test::TemporaryFolder dataFolder;
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(startMs);
    std::shared_ptr<FakeScene> scene = std::make_shared<FakeScene>();
    std::shared_ptr<AdsHooks> ads = std::make_shared<AdsHooks>();
    platform::Engine engine;
    platform::UIInput input;
    std::unique_ptr<platform::ContentLoader> content;
    // Neither pointer owns anything: the scene object holds the facade, and the facade's
    // newGameData holds the save. A test that replaces newGameData must fetch `save` again.
    RuvOruz* facade = nullptr;
    GameSaveData* save = nullptr;

    HudFixture() {
        KVOConst::isClosing = false;
        KVOConst::isInBackground = false;
        KVOConst::isInternetConnection = true;
        // The clock, the store and the services go in before the facade is created, so that it
        // starts with them in place.
        KVOUtils::setClock(clock);
        KVO::setPersistentDataPath(dataFolder.path());
        KVOConst::gameSavePath = dataFolder.path() + "/";
        KVOPrefs::install(std::make_shared<platform::PosixFileSystem>(), dataFolder / KVOPrefs::fileName);
        // As in the game, the ads' daily counts live in the facade's store of this data folder.
        platform::ServicePreferences::install(&KVOPrefs::store());
        RuvOruz::installHooks(ads);
        GameScreenServices::install(scene);
        RuvOruz::isBossMode = false;
        RuvOruz::isUserFrozen = false;
        RuvOruz::activeBossLife = RuvOruz::maxBossLife = 1000;
        // Set again for each test, because the screen size is static and a test may have left
        // another one.
        platform::UIRoot::setScreenSize(1024, 768);
        platform::SceneObject::create("UIRoot").add<platform::UIRoot>();
        engine.addModule(input);
        content = std::make_unique<platform::ContentLoader>(MULVER_SOURCE_CONTENT_DIR);
        KVO::setContentLoader(content.get());
        facade = &platform::SceneObject::create("Facade").add<RuvOruz>();
        facade->activeSaveSlot = 1;
        facade->newGameData = std::make_unique<GameSaveData>();
        save = facade->newGameData.get();
        // Entry 0 is life and entry 1 is fuel. Both start full, so no low-bar warning gets into a
        // test's queue unasked.
        save->activeProgressBars = std::vector<float>{100, 100};
        save->maxProgressBars = std::vector<float>{100, 100};
        save->activeMaxMineralsNumber = 20;
        save->activeWaitingTime = 2;
        // A running game: the first start was long ago, today's offer was made.
        KVO::settingsSave("firstMulverGameOpenTime", KVOUtils::getTimeInMinutesAsInt() - 100'000);
        // Without this, a test that runs for more than two seconds would have the daily offer
        // opened over its HUD.
        KVO::settingsSave("showSpecialToday", KVOUtils::getTodaysDay());
        frame();
    }
    // The statics outlive the fixture, so they are reset here, while the members they refer to
    // still exist.
    ~HudFixture() override {
        DialogUtils::dropWaiting();
        platform::ServicePreferences::install(nullptr);
        GameScreenServices::install(nullptr);
        RuvOruz::installHooks(nullptr);
        // The loader was handed over as a plain pointer, and `content` is destroyed once this body
        // ends.
        KVO::setContentLoader(nullptr);
        // `input` is declared after `engine` and so destroyed before it; the engine has to let go
        // of it first.
        engine.removeModule(input);
        RuvOruz::isBossMode = false;
        RuvOruz::isUserFrozen = false;
        KVOConst::isClosing = false;
        KVOConst::gameSavePath.clear();
        KVO::setPersistentDataPath({});
        KVOUtils::setClock(nullptr);
    }

    /// The HUD, shown as at the end of the scene's start.
    GameActions& showHud() {
        auto* hud = GameActions::create();
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns
        // a reference.
        EXPECT_NE(hud, nullptr);
        hud->onShow();
        frame();
        return *hud;
    }
    /// Frames at 60 a second of both clocks.
    void frame(float seconds = 1.f / 60) {
        // The clock counts whole milliseconds, so a default frame adds 16 to it but 16.67 to the
        // engine: 60 frames are 1 s for the engine and 960 ms on the clock. The clock moves first,
        // so code run in the frame reads the new time.
        clock->advance(std::int64_t(seconds * 1000));
        engine.runFrame(seconds);
    }
    void frames(int count, float seconds = 1.f / 60) {
        for (int i = 0; i < count; ++i) frame(seconds);
    }
    /// Runs frames holding exactly one refresh tick of the HUD (4 a second).
    void tick() { frames(16); }
    // The path is relative to `root`; an empty one clicks `root` itself.
    void clickOn(platform::SceneObject& root, const std::string& path);
};

} // namespace hud_test

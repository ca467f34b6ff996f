#pragma once

#include "framework/facade/KVOPrefs.h"
#include "framework/gui/KVOGuiPanelInterface.h"
#include "platform/graphics/SpriteLibrary.h"
#include "platform/scene/ContentLoader.h"
#include "platform/services/ServicePreferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIRoot.h"
#include "tests/game/state/RuvOruzFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace screens_test {

/// Rewarded ads and interstitials answered by the test.
class AdHooks : public ruvoruz_test::RecordingHooks {
public:
    bool rewardReady = true;
    std::vector<std::function<void(bool)>> pendingRewards;
    std::vector<int> interstitials;
    std::vector<Action> pendingInterstitials;
    std::vector<std::pair<std::string, ActionTextType>> messages;

    bool isRewardAdsAvailable() override { return rewardReady; }
    void showRewardedAds(int, std::function<void(bool)> done) override { pendingRewards.push_back(std::move(done)); }
    void showInterstitialAds(int placement, Action done) override {
        interstitials.push_back(placement);
        pendingInterstitials.push_back(std::move(done));
    }
    void showAction(const std::string& text, ActionTextType type) override { messages.emplace_back(text, type); }
};

/// A new game of the grass world in the game scene, the game's content and sprites, and a UI root at 1024 x 768;
/// the services keep their marks in the facade's preference store, as in the game.
struct ScreensFixture : ruvoruz_test::RuvOruzFixture {
    std::shared_ptr<AdHooks> ads = std::make_shared<AdHooks>();
    std::unique_ptr<platform::ContentLoader> content;
    std::unique_ptr<platform::SpriteLibrary> sprites;
    RuvOruz* facade = nullptr;
    GameSaveData* save = nullptr;

    ScreensFixture() {
        RuvOruz::installHooks(ads);
        platform::ServicePreferences::install(&KVOPrefs::store());
        content = std::make_unique<platform::ContentLoader>(MULVER_SOURCE_CONTENT_DIR);
        sprites = std::make_unique<platform::SpriteLibrary>(std::string(MULVER_SOURCE_CONTENT_DIR) + "/sprites");
        KVO::setContentLoader(content.get());
        facade = &makeFacade();
        save = &playNewGame(*facade);
        ads->gameController = true;
        makeUiRoot();
    }
    ~ScreensFixture() override {
        KVO::setContentLoader(nullptr);
        platform::ServicePreferences::install(nullptr);
    }

    void makeUiRoot(int width = 1024, int height = 768) {
        platform::UIRoot::setScreenSize(width, height);
        platform::SceneObject::create("UIRoot").add<platform::UIRoot>();
        frame();
    }

    /// Real time in frames of at most a tenth of a second.
    void advance(float seconds) {
        for (; seconds > 0; seconds -= 0.1f) frame(seconds < 0.1f ? seconds : 0.1f);
    }

    static float timeScale() { return platform::Engine::current().time().timeScale; }

    /// Runs a button's click list, as a click on it does.
    static void click(platform::SceneObject* button) {
        ASSERT_NE(button, nullptr);
        auto* control = button->get<platform::Button>();
        ASSERT_NE(control, nullptr) << button->name();
        ASSERT_TRUE(button->activeInHierarchy()) << button->name() << " is not visible";
        control->onClick.invoke();
    }
};

} // namespace screens_test

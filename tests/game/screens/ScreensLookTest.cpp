/*
 * Opens the game's dialogs one after another at 1024 x 768 and at 1920 x 1080, draws them off
 * screen and checks that their texts can be read. For each screen the test fills it with content,
 * passes it to shoot(), which checks the labels and renders, and closes it before the next one
 * opens. The renderer belongs to the fixture and joins the engine for the length of one size. With
 * MULVER_SHOTS set, the same run also leaves a picture of each screen for looking at.
 */
#include "game/screens/rewards/RewardAchieveGUI.h"
#include "game/screens/store/ShopIAPAction.h"
#include "game/screens/store/SpecialOfferDialogGUI.h"
#include "game/screens/store/SpecialPackDialog.h"
#include "game/screens/tutorials/TutorialGui.h"
#include "game/screens/tutorials/TutorialMulverActions.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/ui/Label.h"
#include "services/ads/AdsPrivacyUI.h"
#include "services/game_services/GameServicesPanel.h"
#include "services/game_services/GenAchievement.h"
#include "services/purchases/GCPurchase.h"
#include "services/purchases/KVOStore.h"
#include "services/purchases/StoreConfirmPanel.h"
#include "tests/game/screens/ScreensFixture.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

/// Every screen drawn over the game's content at the design's size and at full HD.
struct Look : screens_test::ScreensFixture {
    platform::Renderer renderer;
    GCPurchase* manager = nullptr;

    // The base fixture has already made the UI root and the game. The purchase manager is started
    // here and given 1.5 s of frames before a test opens a shop.
    Look() {
        auto& camera = platform::SceneObject::create("UICamera").add<platform::Camera>();
        camera.projection = platform::CameraProjection::Pixels;
        camera.background = platform::Color::rgb(0x3a7de0);
        manager = &platform::SceneObject::create("Purchases").add<GCPurchase>();
        manager->initIAP();
        advance(1.5f);
    }
    // The store object may not exist, hence the check. The store and the manager go first, then a
    // frame runs, and only then is the service taken away, so neither of them is left working
    // without it.
    ~Look() override {
        if (KVOStore* store = KVOStore::existing()) store->object().destroy();
        manager->object().destroy();
        frame();
        KVOStore::setService(nullptr);
    }

    /// Every label of the open screen fits its box at a readable size and shows no text key.
    void expectReadable(platform::SceneObject& screen) {
        // Hidden and empty labels are skipped, since a player sees nothing of them. An underscore
        // counts as a sign of an untranslated key, so a real text that contains one would fail
        // too.
        for (auto* label : screen.getAllInChildren<platform::Label>()) {
            if (!label->object().activeInHierarchy() || label->text.empty()) continue;
            const auto& layout = label->processText();
            EXPECT_TRUE(layout.fits) << label->object().name() << ": " << label->text;
            // The size is scaled back to a screen 768 high, so one limit serves both resolutions.
            // At 1080 a pixel size of 26 gives about 18.5 and passes, while 25 gives about 17.8
            // and fails.
            EXPECT_GE(layout.pixelSize * 768 / platform::UIRoot::screenSize().y, 18)
                << label->object().name() << " is shrunk out of reading: " << label->text;
            EXPECT_EQ(label->text.find('_'), std::string::npos) << "a raw text key: " << label->text;
        }
    }
    // Three frames run first so that the screen has been updated before it is measured. Rendering
    // happens on each call, and only the file depends on the variable; a name looks like
    // reward-1024x768.png.
    void shoot(platform::SceneObject& screen, const std::string& name, int width, int height) {
        frames(3);
        expectReadable(screen);
        renderer.render();
        if (const char* folder = std::getenv("MULVER_SHOTS"))
            renderer.screenshot(std::filesystem::path(folder) /
                                (name + "-" + std::to_string(width) + "x" + std::to_string(height) + ".png"));
    }
};

} // namespace

TEST_F(Look, EveryScreenIsReadableAtTheDesignSizeAndAtFullHd) {
    for (auto [width, height] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(width);
        renderer.createOffscreen(width, height);
        engine.addModule(renderer);
        platform::UIRoot::setScreenSize(width, height);

        RewardAchieveGUI* reward = RewardAchieveGUI::create()->onShowAlreadyGranted(
            "claimed_reward",
            {GlobalRewardItems::create(25, "diament", RewardType::REWARD_COINS),
             GlobalRewardItems::create(350000, "ico_money", RewardType::REWARD_MONEY),
             GlobalRewardItems::create(3, "action_4", RewardType::REWARD_ACTION_TELEPORT)},
            false);
        // The button for doubling by an ad is switched on by hand and OK moved aside, so the
        // picture shows the layout with two buttons.
        reward->allowsDoubleByAds = true;
        reward->btnAds->setActive(true);
        reward->btnAds->parent()->findChild("OK")->setLocalPosition({160, 0});
        advance(0.3f);
        shoot(reward->object(), "reward", width, height);
        reward->onClickClose();

        ShopIAPAction* shop = ShopIAPAction::create();
        shop->onShow();
        shoot(shop->object(), "diamond-shop", width, height);
        shop->onClickClose();

        SpecialPackDialog* pack = SpecialPackDialog::create()->onShowAs(1);
        shoot(pack->object(), "special-pack", width, height);
        pack->onClickClose();

        // The local store's question names the product as the store lists it; the longest name must still fit.
        platform::StoreProduct product;
        // Keeps the longest title seen so far; on a tie the earlier one stays. size() counts
        // bytes, so a letter outside ASCII weighs more than one.
        for (const auto& [id, title] : GenPurchase::localTitles())
            if (title.size() > product.localizedTitle.size()) product = {id, {}, true, false, "7.20 \u20ac", title};
        // Starts empty, which differs from false: the check after the cancel fails if the panel
        // closes without calling back.
        std::optional<bool> answered;
        StoreConfirmPanel::present(product, [&](bool buy) { answered = buy; });
        auto* confirm = dynamic_cast<StoreConfirmPanel*>(KVO::findUI(StoreConfirmPanel::panelName));
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->tvProduct->text, product.localizedTitle);
        shoot(confirm->object(), "store-confirm", width, height);
        confirm->onClickCancel();
        EXPECT_EQ(answered, false);

        AdsPrivacyUI* privacy = AdsPrivacyUI::create();
        privacy->onShow();
        shoot(privacy->object(), "ads-privacy", width, height);
        privacy->onClickClose();

        SpecialOfferDialogGUI* offer = SpecialOfferDialogGUI::create();
        offer->onShow();
        shoot(offer->object(), "special-offer", width, height);
        offer->onClickClose();

        GameServicesPanel* services = GameServicesPanel::create();
        std::vector<std::string> unlocked;
        // A fixed index into the entries, so the table must keep at least 14 of them.
        for (int i = 0; i < 14; ++i)
            unlocked.push_back(GenAchievement::idFor(GenAchievement::entries()[std::size_t(i)].key));
        services->showAchievements(unlocked);
        shoot(services->object(), "achievements", width, height);
        // The same panel switches from achievements to leaderboards without being closed. The
        // nullopt row covers a board on which the player has no score yet.
        services->showLeaderboards({{"leaderboard_score", 123456},
                                    {"leaderboard_height", 2750},
                                    {"leaderboard_money", std::nullopt},
                                    {"leaderboard_diamond", 42}});
        shoot(services->object(), "leaderboards", width, height);
        services->onClickClose();

        TutorialGui* lessons = TutorialGui::create();
        for (TutorialType type : {TutorialType::TUTORIAL_START, TutorialType::TUTORIAL_LOW_LIFE}) {
            lessons->onShowTutorial(type);
            // The enum's value is also the lesson's index in allTutorials, and the close call
            // further down takes the same number.
            TutorialMulverActions& lesson = *lessons->allTutorials.at(std::size_t(type));
            const int steps = int(lesson.tutorialArray.size());
            for (int step = 0; step < steps; ++step) {
                advance(0.4f);
                shoot(lessons->object(), "lesson-" + std::to_string(int(type)) + "-" + std::to_string(step), width,
                      height);
                // Moves on only while another step follows; the last step is left through
                // onCloseTutorial.
                if (step + 1 < steps) lesson.goNextWithTutorial();
            }
            lessons->onCloseTutorial(int(type));
        }
        lessons->onShowTutorial(TutorialType::TUTORIAL_LOW_FUEL);
        lessons->object().findChild("HelpPages")->setActive(true);
        // The click list is run directly, without the visibility check of the fixture's click().
        lessons->object().findChild("Lesson3/0/Place/Box/Help")->get<platform::Button>()->onClick.invoke();
        shoot(lessons->object(), "help-pages", width, height);
        lessons->object().findChild("HelpPages/Frame/Close")->get<platform::Button>()->onClick.invoke();
        EXPECT_FALSE(lessons->object().findChild("HelpPages")->activeSelf());
        lessons->onCloseTutorial(3);
        // Taken out so that the next size can set up its own off-screen target and add the
        // renderer again.
        engine.removeModule(renderer);
    }
}

#include "framework/localization/KVOFontMgr.h"
#include "game/screens/shops/AllShops.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "tests/game/screens/shops/ShopsFixture.h"

#include <cstdlib>
#include <filesystem>

using namespace shops_test;

namespace {

/// The shops drawn at a window size as a player finds them in the middle of a game: every visible text fits its
/// box, and with MULVER_SHOTS set each screen is written there as a picture.
struct ShopLook : ShopsFixture, testing::WithParamInterface<std::pair<int, int>> {
    platform::Renderer renderer;

    ShopLook() {
        const auto [width, height] = GetParam();
        platform::UIRoot::setScreenSize(width, height);
        renderer.createOffscreen(width, height);
        engine.addModule(renderer);
        platform::SceneObject::create("Fonts").add<KVOFontMgr>();
        auto& camera = platform::SceneObject::create("UICamera").add<platform::Camera>();
        camera.projection = platform::CameraProjection::Pixels;
        camera.background = platform::Color::rgb(0x62b83a);
        midGame();
    }
    ~ShopLook() override { engine.removeModule(renderer); }

    void midGame() {
        ads->rewardReady = true;
        slot().activeMoney = 48'250;
        slot().totalMoney = 1'234'567;
        slot().totalHeight = 142;
        config().activeCoins = 37;
        *slot().activePartsLevels = {3, 2, 4, 1, 2, 0, 1, 0, 0, 9};
        (*slot().activeProgressBars) = {64, 42};
        discover({0, 1, 2, 3, 5, 8, 31});
        for (int type : {0, 1, 2, 3, 5, 8}) (*slot().activeMinerals)[std::size_t(type)] = std::int16_t(type + 2);
        for (int type : {0, 1, 2, 3, 5, 8, 31}) (*slot().activeTotalMinerals)[std::size_t(type)] = 12;
        (*slot().activeTotalMinerals)[2] = 160;
        *slot().activeAction = {3, 1, 0, 5, 2, 7};
        slot().setActionAsActive(ActionButtonType::BombSmall);
        slot().setActionAsActive(ActionButtonType::MedKit);
    }

    void shoot(KVOGuiPanelInterface& panel, const std::string& name) {
        frames(40);
        for (auto* label : panel.object().getAllInChildren<platform::Label>()) {
            if (label->text.empty()) continue;
            const auto& layout = label->processText();
            EXPECT_TRUE(layout.fits) << name << ": " << label->object().name() << " \"" << label->text << "\"";
            EXPECT_EQ(label->text.find('_'), std::string::npos) << name << ": a raw key " << label->text;
        }
        renderer.render();
        if (const char* folder = std::getenv("MULVER_SHOTS"))
            renderer.screenshot(std::filesystem::path(folder) /
                                ("shops-" + name + "-" + std::to_string(GetParam().first) + ".png"));
    }
};

TEST_P(ShopLook, ShopAndPlayerPanels) {
    auto* shop = PanelMyShoopsActions::create();
    shop->onShow();
    for (int tab = 0; tab < 4; ++tab) {
        shop->openTab(tab);
        shoot(*shop, "shop-" + std::to_string(tab));
    }
    shop->onClickClose();
    auto* player = UserPanelActions::create();
    player->onShow();
    for (int tab = 0; tab < 4; ++tab) {
        player->openTab(tab);
        shoot(*player, "player-" + std::to_string(tab));
    }
}

TEST_P(ShopLook, Dialogs) {
    slot().activeMoney = 100'000;
    auto* pay = BuyPanelActions::create();
    pay->onShowFor(353'000, nullptr, true);
    shoot(*pay, "pay");
    pay->onClickedCancel();
    slot().activeMoney = 0;
    pay->onShowFor(10'000, nullptr, true);
    shoot(*pay, "pay-diamonds");
    pay->onClickedCancel();

    auto* back = NeedMoreMoneyDailog::create()->onShowFor(109'000);
    shoot(*back, "money-back");
    back->onClickClose();

    auto* look = NewPlayerUnlockActions::create();
    look->onShow();
    frames(150);
    shoot(*look, "new-look");

    auto* refill = AskIAPAction::create()->onShowAs(CoinSpendType::COIN_FUEL);
    shoot(*refill, "full-refill");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShopLook, testing::Values(std::pair{1024, 768}, std::pair{1920, 1080}));

} // namespace

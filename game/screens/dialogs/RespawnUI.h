#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

#include <cstdint>
#include <map>

namespace platform {
class Label;
class UISprite;
} // namespace platform

/// The death dialog. For ten seconds of real time the player may continue where the Mulver died, for
/// diamonds (20, 40, 60... a day) or a rewarded ad; when the time runs out or the dialog is closed, the
/// Mulver starts again at the surface without its minerals and items.
class RespawnUI : public TulvoPanel {
    MULVER_COMPONENT(RespawnUI, TulvoPanel)
public:
    static constexpr const char* DEATHS_KEY = "userDeathToday";
    static constexpr const char* DEATHS_DAY_KEY = "userDeathTodayDay";

    platform::Ref<platform::UISprite> timerSprite;
    float timeInSec = 10;
    std::int32_t startCostOfLife = 20;
    platform::Ref<platform::SceneObject> btnBuyNewLife;
    platform::Ref<platform::SceneObject> btnWatchAds;
    platform::Ref<platform::Label> lEndText;
    platform::Ref<platform::Label> lDiamondCost;
    float activePlayerPosX = 0;
    float activePlayerPosY = 0;

    static void describe(platform::Describe<RespawnUI>& d);
    static RespawnUI* create();

    std::int32_t getCostOfLife() const;
    bool isDiamondButtonAvailable() const;
    bool isAdsButtonAvailable() const;
    void recountAgain();

    void onClickedBuyNewLife();
    void onClickedWatchAds();

    void onTimerEnd() override;
    void onTimerUpdate(float toEnd) override;
    void onClickClose() override;
    void onShowUpdate() override;
    void onShowLateUpdate() override;
    void onFrame() override;

private:
    void placeButtons(platform::SceneObject* pay, platform::SceneObject* video);

    std::map<const platform::SceneObject*, float> designX;
};

#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "framework/gui/KVOButtonBaseScript.h"
#include "framework/gui/KVOVerticalGridGuiPanelInterface.h"

#include <array>
#include <vector>

namespace platform {
class Label;
class ScrollView;
class UISprite;
class Widget;
} // namespace platform
class ChoosePlayerForLevelScript;

/// The statistics view: one cell per total of the slot, the Mulver's look and level, and diamonds for an ad.
class StatisticsPanelActions : public TulvoVerticalGridPanel {
    MULVER_COMPONENT(StatisticsPanelActions, TulvoVerticalGridPanel)
public:
    /// The display order in the grass world, and in the worlds of 20 minerals.
    static const std::vector<int> IDS_WORLD_1;
    static const std::vector<int> IDS_WORLD_2;

    platform::Ref<platform::ScrollView> scrollView;
    platform::Ref<platform::Widget> scrollViewPanel;
    platform::Ref<platform::Label> levelMulver;
    platform::Ref<platform::SceneObject> btnAds;
    platform::Ref<ChoosePlayerForLevelScript> mulverImage;
    platform::Ref<platform::Label> lNumberOfDiamonds;

    static void describe(platform::Describe<StatisticsPanelActions>& d);

    /// The sum of the slot's bought part levels.
    static int getMulverLevel();
    static const std::vector<int>& idsForWorld(int world);
    bool canShowAdsButton() const;

    void onShowUpdate() override;
    void onShowLateUpdate() override;
    void onAwake(KVOData*) override;
    void OnCreateButton(KVOButtonBaseScript& newButton, int position) override;
    int getCountOfGrid() override;

    void onClickedRewardAds();
    void goUp();
};

/// The current game's height, money and score beside the player's best.
class ScoreTableScript : public KVOBehaviour {
    MULVER_COMPONENT(ScoreTableScript, KVOBehaviour)
public:
    std::vector<platform::Ref<platform::Label>> tvHeight;
    std::vector<platform::Ref<platform::Label>> tvMoney;
    std::vector<platform::Ref<platform::Label>> tvScore;
    platform::Ref<platform::Label> tvYourScore;
    platform::Ref<platform::Label> tvHighScore;

    static void describe(platform::Describe<ScoreTableScript>& d);
    void updateText();
};

#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

namespace platform {
class Grid;
}

/// The main menu panel: one button per screen of the menu, the game services, the ad removal and the links.
class StartActions : public TulvoPanel {
    MULVER_COMPONENT(StartActions, TulvoPanel)
public:
    static void describe(platform::Describe<StartActions>& d);

    /// Lays the menu buttons out; optional.
    platform::Ref<platform::Grid> buttonsGrid;

    static StartActions* create();

    /// Buttons hidden by their own widgets leave no gap.
    void onShowUpdate() override;

    void onClickedNewGame();
    void onClickedLoadGame();
    void onClickedSettings();
    void onClickedDiamondsOpen();
    void onClickedWiki();
    void onClickedFAQ();
    void onClickedOpenLeaderboards();
    void onClickedAchievements();
    void onClickedRemoveAds();
    void onClickedLikeUsOnFB();
    void onClickedDownloadMulver2();
    void onAboutOpenFacebook();
    void onAboutOpenTwitter();
    void onAboutOpenWebsite();
};

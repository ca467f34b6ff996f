#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

/// The settings of the main menu: sound, music and reminder switches, the language, the about page, rating,
/// the like-us gift, the help pages and the purchases.
class SettingsPanelActions : public TulvoPanel {
    MULVER_COMPONENT(SettingsPanelActions, TulvoPanel)
public:
    static void describe(platform::Describe<SettingsPanelActions>& d);

    /// Buttons with this tag are the share button, which this build never shows.
    static constexpr const char* SHARE_TAG = "Share";

    SettingsPanelActions();

    static SettingsPanelActions* create();

    void onShowUpdate() override;

    void onClickedLanguage();
    void onClickedAbout();
    void onClickedRate();
    void onClickedLikeUsOnFB();
    void onClickedFAQ();
    void onClickedFeedback();
    void onClickedRestorePurchase();
    void onClickedRemoveAds();
    void onClickedShare();
    void onClickedExportSaves() {}
};

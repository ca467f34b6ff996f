#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

/// The player panel, opened anywhere from the HUD's backpack plate: the backpack, statistics, the quick-slot choice
/// and the missions, jumping to the missions when one can be claimed, with a hop to the diamond shop and back.
class UserPanelActions : public TulvoPanel {
    MULVER_COMPONENT(UserPanelActions, TulvoPanel)
public:
    static constexpr int BACKPACK_TAB = 0;
    static constexpr int STATISTICS_TAB = 1;
    static constexpr int ITEMS_TAB = 2;
    static constexpr int MISSIONS_TAB = 3;
    int prevState = 0;

    static void describe(platform::Describe<UserPanelActions>& d);
    static UserPanelActions* create();

    KVOGuiPanelInterface* onShow() override;
    void onClickClose() override;
    void onShowUpdate() override;
    void onAwake(KVOData*) override;
    void onOpenDiamondShop();
};

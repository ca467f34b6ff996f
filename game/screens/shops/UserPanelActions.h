#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

/// The player panel: items, missions and statistics, jumping to the missions when one can be claimed, with a
/// hop to the diamond shop and back.
class UserPanelActions : public TulvoPanel {
    MULVER_COMPONENT(UserPanelActions, TulvoPanel)
public:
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

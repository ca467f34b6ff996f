#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

/// The shop panel of a base (upgrades, items, selling and refills): its tab views are built at its first showing,
/// it reopens on the tab it was closed on, and it closes after an interstitial.
class PanelMyShoopsActions : public TulvoPanel {
    MULVER_COMPONENT(PanelMyShoopsActions, TulvoPanel)
public:
    static constexpr int TABS = 4;
    static constexpr int ITEM_SHOP_TAB = 1;
    int prevState = 0;

    static PanelMyShoopsActions* create();
    /// Every tab view shows once, which runs its one-time set-up and first refresh; the player panel, which
    /// has four tabs as well, builds them so too.
    static void buildEveryTab(KVOGuiPanelInterface& panel);
    /// The remembered tab, or the first when it is not one of the tabs.
    static int reopenedTab(int& prevState);

    void onClickClose() override;
    void onShowUpdate() override;
    void onAwake(KVOData*) override;
};

#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

/// A shop: every show refreshes the process-wide internet flag on a worker, without waiting for it.
class KVOGuiShopPanel : public KVOGuiPanelInterface {
    MULVER_COMPONENT(KVOGuiShopPanel, KVOGuiPanelInterface)
public:
    void onShowUpdate() override { checkInternetForShop(); }
    void checkInternetForShop();
};

/// The shop base of the game's screens: the game is saved before every hide, shown or not.
class TulvoShopPanel : public KVOGuiShopPanel {
    MULVER_COMPONENT(TulvoShopPanel, KVOGuiShopPanel)
public:
    void onHide() override;
};

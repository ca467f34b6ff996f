// provisional: completed by its owner
#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"
#include <cstdint>

class IBuyInterface;

class BuyPanelActions : public TulvoPanel {
    MULVER_COMPONENT(BuyPanelActions, TulvoPanel)
public:
    static BuyPanelActions* create();
    /// False when the money covered the price and was taken; true when the panel opened for the rest.
    bool onShowFor(std::int64_t totalMoney, IBuyInterface* delegateBuy, bool nAllowViaAds);
};

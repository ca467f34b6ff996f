// provisional: completed by its owner
#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

class ShopIAPAction : public TulvoPanel {
    MULVER_COMPONENT(ShopIAPAction, TulvoPanel)
public:
    static ShopIAPAction* create();
};

// provisional: completed by its owner
#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

class GameActions : public TulvoPanel {
    MULVER_COMPONENT(GameActions, TulvoPanel)
public:
    static GameActions* create();
    void updateBtnStackVisibility(bool isBtnVisible);
    void disableCompas();
};

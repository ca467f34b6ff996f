// provisional: completed by its owner
#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

class EndGamePanelActions : public TulvoPanel {
    MULVER_COMPONENT(EndGamePanelActions, TulvoPanel)
public:
    static EndGamePanelActions* create();
};

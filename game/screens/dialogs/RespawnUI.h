// provisional: completed by its owner
#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

class RespawnUI : public TulvoPanel {
    MULVER_COMPONENT(RespawnUI, TulvoPanel)
public:
    static RespawnUI* create();
};

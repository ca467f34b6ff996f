// provisional: completed by its owner
#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

class PanelMyShoopsActions : public TulvoPanel {
    MULVER_COMPONENT(PanelMyShoopsActions, TulvoPanel)
public:
    static PanelMyShoopsActions* create();
};

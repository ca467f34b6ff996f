// provisional: completed by its owner
#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

class PauseActions : public TulvoPanel {
    MULVER_COMPONENT(PauseActions, TulvoPanel)
public:
    static PauseActions* create();
};

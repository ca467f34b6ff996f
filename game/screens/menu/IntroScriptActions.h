// provisional: completed by its owner
#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

class IntroScriptActions : public TulvoPanel {
    MULVER_COMPONENT(IntroScriptActions, TulvoPanel)
public:
    static IntroScriptActions* create();
};

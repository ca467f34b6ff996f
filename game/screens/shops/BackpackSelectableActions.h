// provisional: completed by its owner
#pragma once

#include "framework/gui/KVOGridGuiPanelInterface.h"

class BackpackSelectableActions : public TulvoGridPanel {
    MULVER_COMPONENT(BackpackSelectableActions, TulvoGridPanel)
public:
    void tutorialClick();
};

// provisional: completed by its owner
#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

class SpecialPackDialog : public TulvoPanel {
    MULVER_COMPONENT(SpecialPackDialog, TulvoPanel)
public:
    static SpecialPackDialog* create();
    SpecialPackDialog* onShowAs(int packIndex);
};

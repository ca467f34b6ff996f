// provisional: completed by its owner
#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

class SpecialOfferDialogGUI : public TulvoPanel {
    MULVER_COMPONENT(SpecialOfferDialogGUI, TulvoPanel)
public:
    static SpecialOfferDialogGUI* create();
};

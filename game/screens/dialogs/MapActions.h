// provisional: completed by its owner
#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

class MapActions : public TulvoPanel {
    MULVER_COMPONENT(MapActions, TulvoPanel)
public:
    static MapActions* create();
};

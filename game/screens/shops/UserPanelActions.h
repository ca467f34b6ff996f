// provisional: completed by its owner
#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

class UserPanelActions : public TulvoPanel {
    MULVER_COMPONENT(UserPanelActions, TulvoPanel)
public:
    static UserPanelActions* create();
};

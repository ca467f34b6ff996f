// provisional: completed by its owner
#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

class TutorialGui : public TulvoPanel {
    MULVER_COMPONENT(TutorialGui, TulvoPanel)
public:
    static void turnOffTutorialFor(int type);
};

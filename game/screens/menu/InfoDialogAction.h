// provisional: completed by its owner
#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

#include <string>

class InfoDialogAction : public TulvoPanel {
    MULVER_COMPONENT(InfoDialogAction, TulvoPanel)
public:
    static InfoDialogAction* create();
    InfoDialogAction* onShowAs(const std::string& message, const std::string& name, const std::string& textureName);
};

// provisional: completed by its owner
#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

#include <functional>

using OnCancelLoadingSaving = std::function<void()>;

class PanelMultipleSaveLoadActions : public TulvoPanel {
    MULVER_COMPONENT(PanelMultipleSaveLoadActions, TulvoPanel)
public:
    OnCancelLoadingSaving canceledLoadingSavingDel;

    static PanelMultipleSaveLoadActions* create();
    PanelMultipleSaveLoadActions* onShowAs();
};

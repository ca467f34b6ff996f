// provisional: completed by its owner
#include "game/screens/menu/PanelMultipleSaveLoadActions.h"

MULVER_REGISTER_COMPONENT(PanelMultipleSaveLoadActions)

PanelMultipleSaveLoadActions* PanelMultipleSaveLoadActions::create() {
    return KVOGuiPanelInterface::create<PanelMultipleSaveLoadActions>("NEWUI/PanelMultipleSaveLoadActions", "PanelMultipleSaveLoadActions");
}

PanelMultipleSaveLoadActions* PanelMultipleSaveLoadActions::onShowAs() {
    onShow();
    return this;
}

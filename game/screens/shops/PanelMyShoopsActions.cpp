// provisional: completed by its owner
#include "game/screens/shops/PanelMyShoopsActions.h"

MULVER_REGISTER_COMPONENT(PanelMyShoopsActions)

PanelMyShoopsActions* PanelMyShoopsActions::create() {
    return KVOGuiPanelInterface::create<PanelMyShoopsActions>("NEWUI/PanelMyShoopsActions", "PanelMyShoopsActions");
}

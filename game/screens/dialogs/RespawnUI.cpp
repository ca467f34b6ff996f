// provisional: completed by its owner
#include "game/screens/dialogs/RespawnUI.h"

MULVER_REGISTER_COMPONENT(RespawnUI)

RespawnUI* RespawnUI::create() { return nullptr; }

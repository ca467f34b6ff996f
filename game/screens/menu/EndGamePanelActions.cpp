// provisional: completed by its owner
#include "game/screens/menu/EndGamePanelActions.h"

MULVER_REGISTER_COMPONENT(EndGamePanelActions)

EndGamePanelActions* EndGamePanelActions::create() { return nullptr; }

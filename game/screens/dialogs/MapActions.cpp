// provisional: completed by its owner
#include "game/screens/dialogs/MapActions.h"

MULVER_REGISTER_COMPONENT(MapActions)

MapActions* MapActions::create() { return nullptr; }

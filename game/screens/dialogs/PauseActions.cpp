// provisional: completed by its owner
#include "game/screens/dialogs/PauseActions.h"

MULVER_REGISTER_COMPONENT(PauseActions)

PauseActions* PauseActions::create() { return nullptr; }

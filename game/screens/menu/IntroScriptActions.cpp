// provisional: completed by its owner
#include "game/screens/menu/IntroScriptActions.h"

MULVER_REGISTER_COMPONENT(IntroScriptActions)

IntroScriptActions* IntroScriptActions::create() { return nullptr; }

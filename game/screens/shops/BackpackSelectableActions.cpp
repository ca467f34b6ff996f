// provisional: completed by its owner
#include "game/screens/shops/BackpackSelectableActions.h"

MULVER_REGISTER_COMPONENT(BackpackSelectableActions)

void BackpackSelectableActions::tutorialClick() {}

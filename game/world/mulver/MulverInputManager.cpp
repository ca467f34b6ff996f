// provisional: completed by its owner
#include "game/world/mulver/MulverInputManager.h"

MULVER_REGISTER_COMPONENT(MulverInputManager)

void MulverInputManager::reset() {}
void MulverInputManager::setVisibility(bool) {}
void MulverInputManager::onlyHide() {}

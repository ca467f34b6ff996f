// provisional: completed by its owner
#include "game/world/mulver/MulverInputManager.h"

MULVER_REGISTER_COMPONENT(MulverInputManager)

MulverInputManager* MulverInputManager::input() { return nullptr; }
void MulverInputManager::reset() {}
void MulverInputManager::setVisibility(bool) {}

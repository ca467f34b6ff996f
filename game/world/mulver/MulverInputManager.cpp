// provisional: completed by its owner
#include "game/world/mulver/MulverInputManager.h"

void MulverInputManager::reset() {}

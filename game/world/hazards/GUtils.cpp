// provisional: completed by its owner
#include "game/world/hazards/GUtils.h"

void GUtils::destroyNearPlayer(int) {}
bool GUtils::useWoodenHolder(int, int) { return false; }

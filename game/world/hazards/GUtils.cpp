// provisional: completed by its owner
#include "game/world/hazards/GUtils.h"

void GUtils::updateFieldWater(int, int) {}
void GUtils::updateFieldHorizontallyWater(int, int) {}
void GUtils::destroyNearPlayer(int) {}
bool GUtils::useWoodenHolder(int, int) { return false; }

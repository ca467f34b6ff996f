// provisional: completed by its owner
#include "game/world/bases/BuildBaseScript.h"

MULVER_REGISTER_COMPONENT(BuildBaseScript)

std::int64_t BuildBaseScript::getDiamondCost() const { return 0; }
std::int64_t BuildBaseScript::getMoneyCost() const { return 0; }
bool BuildBaseScript::hasEnoughDiamonds() const { return false; }
bool BuildBaseScript::buildBase() { return false; }

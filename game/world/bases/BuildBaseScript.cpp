// provisional: completed by its owner
#include "game/world/bases/BuildBaseScript.h"

MULVER_REGISTER_COMPONENT(BuildBaseScript)

void BuildBaseScript::createBase(std::array<std::int32_t, 2>, int) {}
std::int64_t BuildBaseScript::getDiamondCost() const { return 0; }
std::int64_t BuildBaseScript::getMoneyCost() const { return 0; }
bool BuildBaseScript::hasEnoughDiamonds() const { return false; }
bool BuildBaseScript::buildBase() { return false; }

// provisional: completed by its owner
#include "game/world/bases/BuildBaseScript.h"

MULVER_REGISTER_COMPONENT(BuildBaseScript)

void BuildBaseScript::createBase(std::array<std::int32_t, 2>, int) {}

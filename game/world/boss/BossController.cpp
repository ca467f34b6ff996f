// provisional: completed by its owner
#include "game/world/boss/BossController.h"

MULVER_REGISTER_COMPONENT(BossController)

void BossController::restartBoss() {}

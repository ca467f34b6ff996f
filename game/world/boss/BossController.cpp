// provisional: completed by its owner
#include "game/world/boss/BossController.h"

MULVER_REGISTER_COMPONENT(BossController)

bool BossController::isRight() const { return facingRight; }
void BossController::restartBoss() {}

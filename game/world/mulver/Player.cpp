#include "game/world/mulver/Player.h"

MULVER_REGISTER_COMPONENT(Player)

void Player::hitToGround(float /*damage*/) {}

void Player::hitToStone(platform::SceneObject& /*stone*/) {}

bool Player::userIsBusy() const { return false; }
bool Player::userIsMoving() const { return false; }
int Player::getPlayerFieldX() const { return 0; }
int Player::getPlayerFieldY() const { return 0; }
float Player::getPlayerPosX() const { return object().position().x; }
float Player::getPlayerPosY() const { return object().position().y; }

#include "game/world/mulver/Player.h"

MULVER_REGISTER_COMPONENT(Player)

void Player::hitToGround(float /*damage*/) {}

void Player::hitToStone(platform::SceneObject& /*stone*/) {}

void Player::waitForMapUpdate(bool /*needToWait*/) {}

float Player::getPlayerPosX() const { return object().position().x; }

float Player::getPlayerPosY() const { return object().position().y; }

bool Player::isDigInProgress() const { return false; }

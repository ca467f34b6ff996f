#include "game/world/mulver/Player.h"

MULVER_REGISTER_COMPONENT(Player)

void Player::hitToGround(float /*damage*/) {}

void Player::hitToStone(platform::SceneObject& /*stone*/) {}

#include "game/world/mulver/Player.h"

#include "game/state/RuvOruz.h"
#include "platform/core/Numbers.h"

MULVER_REGISTER_COMPONENT(Player)

void Player::hitToGround(float /*damage*/) {}

void Player::hitToStone(platform::SceneObject& /*stone*/) {}

int Player::getPlayerFieldX() const {
    return platform::truncToInt(object().position().x / RuvOruz::worldBoxSize.x + RuvOruz::halfWorldBoxSize.x);
}

int Player::getPlayerFieldY() const { return -platform::truncToInt(object().position().y / RuvOruz::worldBoxSize.y); }

float Player::getPlayerPosX() const { return object().position().x; }

float Player::getPlayerPosY() const { return object().position().y; }

void Player::setFrozeState(bool /*isFrozen*/) {}

void Player::playBossBombs() {}

/*
 * Passes a trigger contact with an object tagged "stone" on to the current player's hitToStone,
 * which itself ignores it for an immortal or dead player.
 */
#include "game/world/mulver/PlayerActionChecker.h"

#include "game/world/mulver/InGameController.h"
#include "game/world/mulver/MulverScene.h"
#include "game/world/mulver/Player.h"
#include "platform/physics/Collider.h"

MULVER_REGISTER_COMPONENT(PlayerActionChecker)

PlayerActionChecker::PlayerActionChecker() : stoneTag(MulverScene::tagHash("stone")) {}

void PlayerActionChecker::onTriggerEnter(platform::Collider& other) {
    if (MulverScene::tagHash(other.object().tag()) != stoneTag) return;
    if (Player* player = InGameController::getPlayer()) player->hitToStone(other.object());
}

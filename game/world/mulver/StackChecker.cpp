/*
 * Shows or hides the HUD's stuck button from trigger events. Enter and stay share one routine that
 * checks the tag, while an exit hides the button whatever left.
 */
#include "game/world/mulver/StackChecker.h"

#include "game/screens/hud/GameActions.h"
#include "game/world/mulver/InGameController.h"
#include "game/world/mulver/MulverScene.h"
#include "game/world/mulver/Player.h"
#include "platform/physics/Collider.h"

MULVER_REGISTER_COMPONENT(StackChecker)

StackChecker::StackChecker() : fieldTag(MulverScene::tagHash("field")) {}

void StackChecker::showStuckButton(platform::Collider& other) {
    if (MulverScene::tagHash(other.object().tag()) != fieldTag) return;
    GameActions* hud = MulverScene::hud();
    if (!hud) return;
    const Player* player = InGameController::getPlayer();
    // Decided anew on each stay, so the button goes once userIdDigging() turns true even if the
    // tile still overlaps.
    hud->updateBtnStackVisibility(!(player && player->userIdDigging()));
}

void StackChecker::onTriggerEnter(platform::Collider& other) { showStuckButton(other); }

void StackChecker::onTriggerStay(platform::Collider& other) { showStuckButton(other); }

void StackChecker::onTriggerExit(platform::Collider&) {
    if (GameActions* hud = MulverScene::hud()) hud->updateBtnStackVisibility(false);
}

/*
 * Sets the driving flag on each trigger stay whose object carries the field tag, comparing tag
 * hashes; other tags leave it as it was.
 */
#include "game/world/mulver/PlayerIsFlyingOrDrivingScript.h"

#include "game/world/mulver/MulverScene.h"
#include "platform/physics/Collider.h"

MULVER_REGISTER_COMPONENT(PlayerIsFlyingOrDrivingScript)

PlayerIsFlyingOrDrivingScript::PlayerIsFlyingOrDrivingScript() : fieldTag(MulverScene::tagHash("field")) {}

void PlayerIsFlyingOrDrivingScript::onTriggerStay(platform::Collider& other) {
    if (MulverScene::tagHash(other.object().tag()) == fieldTag) isDriving = true;
}

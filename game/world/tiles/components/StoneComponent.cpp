/*
 * Supplies the stone's looks and landing to the timer base class. At rest and while shaking the
 * collider is off; createFalling turns it on and starts the fall animation. When the fall timer
 * ends, finishAction moves the stone one cell down by two grid writes, and the stone in the lower
 * cell starts over from rest.
 */
#include "game/world/tiles/components/StoneComponent.h"

#include "game/world/grid/GameWorldHelper.h"
#include "game/world/tiles/Field.h"
#include "game/world/tiles/FieldActionsScript.h"
#include "game/world/tiles/FieldInsideScript.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"

MULVER_REGISTER_COMPONENT(StoneComponent)

namespace {
constexpr int FALL_VALUE = 100;
}

void StoneComponent::showStone(bool colliderOn) {
    FieldActionsScript* host = mainParent.get();
    if (!host) return;
    show(host->stone, true);
    setSpecialSprite(host->stone,
                     activeMinType == MineralType::mineral_stone_2 ? "objects/stone_1" : "objects/stone_0");
    // Touches the collider only when its state differs, so repeated calls with the same flag
    // change nothing.
    if (platform::BoxCollider* collider = host->getStoneCollider(); collider && collider->enabled() != colliderOn)
        collider->setEnabled(colliderOn);
}

void StoneComponent::showGroundBehind() {
    if (Field* tile = parentField.get())
        if (FieldInsideScript* inside = tile->mInsideMineral.get()) inside->showFieldTexture();
}

void StoneComponent::createFirst() {
    showStone(false);
    showGroundBehind();
}

void StoneComponent::createShaking() {
    showStone(false);
    if (platform::Animator* animator = mAnim.get()) {
        animator->setEnabled(true);
        animator->play("Shake", 0);
    }
}

int StoneComponent::createFalling() {
    showStone(true);
    showGroundBehind();
    if (platform::Animator* animator = mAnim.get()) {
        animator->setEnabled(true);
        animator->play("FallDown", 0);
    }
    // The base class carries this value through the fall timer to finishAction, which ignores it
    // for stones.
    return FALL_VALUE;
}

void StoneComponent::finishAction(int /*value*/) {
    // The first write rebuilds this tile as ground, which ends this component: nothing of it is read after.
    const MineralType stoneType = activeMinType;
    // Copied for both writes: a stone at (3, 5) leaves ground at (3, 5) and appears at (3, 6).
    const int x = getFieldX(), y = getFieldY();
    GameWorldHelper::updateWorld(MineralType::mineralField, x, y);
    GameWorldHelper::updateWorld(stoneType, x, y + 1);
}

/*
 * Holds the shared life cycle of a special cell's behaviour. createAs ties the component to its
 * host and tile and then lets the subclass set up; checkActions, called on each tick, compares the
 * cell with the component's code before passing control to onCheckActions. Die ends it. Subclasses
 * work through the hooks and rely on the references copied here from the host.
 */
#include "game/world/tiles/components/BaseFieldComponent.h"

#include "game/world/grid/GameWorldHelper.h"
#include "game/world/tiles/Field.h"
#include "game/world/tiles/FieldActionsScript.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/SpriteRenderer.h"

MULVER_REGISTER_COMPONENT(BaseFieldComponent)

void BaseFieldComponent::createAs(FieldActionsScript& parent, MineralType minType) {
    mainParent = platform::Ref(&parent);
    activeMinType = minType;
    parentField = parent.parent;
    mAnim = parent.animScript;
    resetAnimator();
    // Comes last so that the subclass finds the host, tile, code and a stopped animator in place.
    onCreateAs(minType);
}

void BaseFieldComponent::checkActions(MineralType minType, int fieldX, int fieldY) {
    // A component without a tile, such as one that did not go through createAs, picks up its
    // references from the host here.
    if (!parentField) recheckInit();
    if (!checkForActualType(fieldX, fieldY, activeMinType)) {
        GameWorldHelper::updateWorld(activeMinType, fieldX, fieldY);
        return;
    }
    onCheckActions(minType, fieldX, fieldY);
}

// MineralUnknown matches every cell, so a component that has no code yet does not write one into
// the world.
bool BaseFieldComponent::checkForActualType(int fieldX, int fieldY, MineralType needToBe) const {
    return needToBe == MineralType::MineralUnknown || GameWorldHelper::getWorld(fieldX, fieldY) == needToBe;
}

void BaseFieldComponent::recheckInit() {
    FieldActionsScript* host = object().get<FieldActionsScript>();
    if (!host) return;
    mainParent = platform::Ref(host);
    parentField = host->parent;
    mAnim = host->animScript;
    // Takes the code from the world instead of keeping the old one, so the check that follows in
    // checkActions accepts the cell as it stands.
    if (Field* tile = parentField.get()) activeMinType = GameWorldHelper::getWorld(tile->fieldX, tile->fieldY);
}

void BaseFieldComponent::resetAnimator() {
    if (platform::Animator* animator = mAnim.get()) {
        animator->stopPlayback();
        animator->setEnabled(false);
    }
}

// The hook runs before destroy, while the component and its references can still be used.
void BaseFieldComponent::Die() {
    onDie();
    destroy();
}

int BaseFieldComponent::getFieldX() const { return parentField ? parentField->fieldX : 0; }

int BaseFieldComponent::getFieldY() const { return parentField ? parentField->fieldY : 0; }

void BaseFieldComponent::show(const platform::Ref<platform::SceneObject>& special, bool shown) {
    if (special && special->activeSelf() != shown) special->setActive(shown);
}

void BaseFieldComponent::setSpecialSprite(const platform::Ref<platform::SceneObject>& special, const char* spriteName) {
    if (!special) return;
    if (auto* renderer = special->getInChildren<platform::SpriteRenderer>(true);
        renderer && renderer->sprite.name != spriteName)
        renderer->setSprite(spriteName);
}

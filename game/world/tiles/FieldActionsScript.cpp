/*
 * Gives a tile its special behaviour by attaching the component that Config names for a mineral
 * code. setAs resets the parts, then attachComponent removes the old component, adds the new one
 * and lets createAs set it up; a code without a component, or an exception, ends in disable.
 * checkActions and callSpecialFunction forward to the attached component. classAddedType and
 * membership of activeTiles must agree, so the type is changed only through setClassAddedType.
 */
#include "game/world/tiles/FieldActionsScript.h"

#include "framework/logging/KVOLogController.h"
#include "game/state/Config.h"
#include "game/world/grid/GameWorldHelper.h"
#include "game/world/tiles/Field.h"
#include "game/world/tiles/FieldParticleEmiterScript.h"
#include "game/world/tiles/components/ExplosionComponent.h"
#include "game/world/tiles/components/GasComponent.h"
#include "game/world/tiles/components/ImmortalBaseComponent.h"
#include "game/world/tiles/components/LawaComponent.h"
#include "game/world/tiles/components/SmallExplosionComponent.h"
#include "game/world/tiles/components/StoneComponent.h"
#include "game/world/tiles/components/ThunderComponent.h"
#include "game/world/tiles/components/WaterComponent.h"
#include "game/world/tiles/components/WoodenHolderComponent.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"

#include <algorithm>

MULVER_REGISTER_COMPONENT(FieldActionsScript)

void FieldActionsScript::describe(platform::Describe<FieldActionsScript>& d) {
    d.field("parent", &FieldActionsScript::parent)
        .field("animScript", &FieldActionsScript::animScript)
        .field("mEmitter", &FieldActionsScript::mEmitter)
        .field("mStoneCollider", &FieldActionsScript::mStoneCollider)
        .field("gas", &FieldActionsScript::gas)
        .field("lawa", &FieldActionsScript::lawa)
        .field("stone", &FieldActionsScript::stone)
        .field("holder", &FieldActionsScript::holder)
        .field("water", &FieldActionsScript::water)
        .field("thunder", &FieldActionsScript::thunder);
}

bool FieldActionsScript::setAs(MineralType minType) {
    resetFieldActions();
    const bool attached = attachComponent(minType);
    // The reset inside disable is needed again after an exception: attachComponent may already
    // have stored a type and so put the tile into activeTiles.
    if (!attached) disable();
    return attached;
}

BaseFieldComponent& FieldActionsScript::addComponentOf(FieldComponentClass type) {
    platform::SceneObject& host = object();
    switch (type) {
    case FieldComponentClass::ExplosionComponent: return host.add<ExplosionComponent>();
    case FieldComponentClass::SmallExplosionComponent: return host.add<SmallExplosionComponent>();
    case FieldComponentClass::StoneComponent: return host.add<StoneComponent>();
    case FieldComponentClass::LawaComponent: return host.add<LawaComponent>();
    case FieldComponentClass::GasComponent: return host.add<GasComponent>();
    case FieldComponentClass::WoodenHolderComponent: return host.add<WoodenHolderComponent>();
    case FieldComponentClass::ImmortalBaseComponent: return host.add<ImmortalBaseComponent>();
    case FieldComponentClass::WaterComponent: return host.add<WaterComponent>();
    case FieldComponentClass::ThunderComponent: return host.add<ThunderComponent>();
    }
    // Reached for an enum value without a case. attachComponent catches it, logs it and returns
    // false.
    throw std::logic_error("FieldActionsScript: no component for this class");
}

bool FieldActionsScript::attachComponent(MineralType minType) {
    try {
        // Has to come before the new component is added, because the sweep calls Die on every
        // BaseFieldComponent of this object and would include the new one.
        deteachComponent();
        const auto type = Config::fieldComponentFor(minType);
        if (!type) return false;
        setClassAddedType(*type);
        BaseFieldComponent& added = addComponentOf(*type);
        // Stored before createAs runs, as a component that writes its cell there can rebuild the
        // tile within the call, and that rebuild must find it to remove it.
        addedComponent = platform::Ref(&added);
        added.createAs(*this, minType);
        return true;
    } catch (const std::exception& e) {
        KVOLogController::logexc(e, std::nullopt);
        return false;
    }
}

void FieldActionsScript::deteachComponent() {
    if (BaseFieldComponent* component = addedComponent.get()) {
        // The reference and the type are cleared before Die, so code that Die may call no longer
        // finds this component here.
        addedComponent.reset();
        setClassAddedType(std::nullopt);
        component->Die();
    }
    // Also reaches components on the object that addedComponent does not refer to.
    deteachAllActionComponents();
}

void FieldActionsScript::deteachAllActionComponents() {
    for (BaseFieldComponent* component : object().getAll<BaseFieldComponent>()) component->Die();
}

void FieldActionsScript::findParts() {
    // Only empty references are filled, so parts already assigned are kept. The emitter comes from
    // the owning tile and the collider from the stone's first child.
    if (!mEmitter && parent) mEmitter = parent->particleEmiter;
    if (!mStoneCollider && stone && stone->childCount() > 0)
        mStoneCollider = platform::Ref(stone->child(0).get<platform::BoxCollider>());
    if (!animScript) animScript = platform::Ref(object().get<platform::Animator>());
}

void FieldActionsScript::resetFieldActions() {
    findParts();
    if (platform::Animator* animator = animScript.get()) {
        animator->stopPlayback();
        if (animator->enabled()) animator->setEnabled(false);
    }
    for (platform::SceneObject* special :
         {gas.get(), lawa.get(), holder.get(), water.get(), thunder.get(), stone.get()})
        if (special && special->activeSelf()) special->setActive(false);
    // The stone object is reused, so an offset left from an earlier cell must not carry over to
    // the next.
    if (stone) stone->setLocalPosition({});
    if (platform::BoxCollider* stoneCollider = mStoneCollider.get(); stoneCollider && stoneCollider->enabled())
        stoneCollider->setEnabled(false);
    // Takes the tile out of activeTiles and makes checkActions do nothing until attachComponent
    // stores a new type.
    setClassAddedType(std::nullopt);
    if (FieldParticleEmiterScript* emitter = mEmitter.get()) emitter->stopParticles();
}

void FieldActionsScript::disable() {
    resetFieldActions();
    if (object().activeSelf()) object().setActive(false);
}

void FieldActionsScript::setClassAddedType(std::optional<FieldComponentClass> type) {
    classAddedType = type;
    if (type)
        activeTiles.add(this);
    else
        activeTiles.remove(this);
}

void FieldActionsScript::checkActions(MineralType minType, int fieldX, int fieldY) {
    if (!classAddedType) return;
    // A type can be set while the reference is empty; the component is then looked up on the
    // object itself.
    if (!addedComponent) addedComponent = platform::Ref(object().get<BaseFieldComponent>());
    if (BaseFieldComponent* component = addedComponent.get()) component->checkActions(minType, fieldX, fieldY);
}

void FieldActionsScript::destroyStone() {
    // Writes through the owning tile's coordinates, as this component stores none; without a tile
    // nothing happens.
    if (Field* tile = parent.get()) GameWorldHelper::updateWorld(MineralType::mineralField, tile->fieldX, tile->fieldY);
}

void FieldActionsScript::callSpecialFunction() {
    if (BaseFieldComponent* component = addedComponent.get()) component->callSpecialAction();
}

// The tile may still be registered with a type at this point, and activeTiles must not keep an
// entry for a destroyed object.
void FieldActionsScript::onDestroyed() { activeTiles.remove(this); }

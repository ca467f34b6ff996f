#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "game/state/FieldComponentClass.h"
#include "game/world/cells/MineralType.h"
#include "game/world/grid/ActiveFieldRegistry.h"

#include <optional>
#include <vector>

namespace platform {
class Animator;
class BoxCollider;
} // namespace platform
class BaseFieldComponent;
class Field;
class FieldParticleEmiterScript;

/// The host of a tile's one action component, with the special objects the components show. It sits on the
/// special holder, so hiding the host hides them all.
class FieldActionsScript : public KVOBehaviour {
    MULVER_COMPONENT(FieldActionsScript, KVOBehaviour)
public:
    static void describe(platform::Describe<FieldActionsScript>& d);

    /// Tick the hosts that carry a component only, not every tile.
    static inline bool useActiveTileRegistry = true;
    static inline ActiveFieldRegistry<FieldActionsScript> activeTiles;

    platform::Ref<Field> parent;
    platform::Ref<platform::Animator> animScript;
    platform::Ref<FieldParticleEmiterScript> mEmitter;
    platform::Ref<platform::BoxCollider> mStoneCollider;
    platform::Ref<platform::SceneObject> gas;
    platform::Ref<platform::SceneObject> lawa;
    platform::Ref<platform::SceneObject> stone;
    platform::Ref<platform::SceneObject> holder;
    /// Optional in a world's template.
    platform::Ref<platform::SceneObject> water;
    platform::Ref<platform::SceneObject> thunder;
    platform::Ref<BaseFieldComponent> addedComponent;
    std::optional<FieldComponentClass> classAddedType;

    bool setAs(MineralType minType);
    bool attachComponent(MineralType minType);
    void deteachComponent();
    void deteachAllActionComponents();
    void manualDeteach() { deteachComponent(); }
    void resetFieldActions();
    /// Resets, then hides the host's own object.
    void disable();
    void setClassAddedType(std::optional<FieldComponentClass> type);
    bool hasComponentType() const { return classAddedType.has_value(); }
    virtual void checkActions(MineralType minType, int fieldX, int fieldY);

    static void pruneDestroyedTiles() { activeTiles.pruneDestroyed(); }

    void destroyStone();
    void callSpecialFunction();
    platform::BoxCollider* getStoneCollider() const { return mStoneCollider.get(); }
    platform::Animator* getAnimator() const { return animScript.get(); }
    Field* getParent() const { return parent.get(); }
    FieldParticleEmiterScript* getEmitter() const { return mEmitter.get(); }

    void onDestroyed() override;

private:
    void findParts();
    BaseFieldComponent& addComponentOf(FieldComponentClass type);
};

#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "framework/threads/KVOSyncThread.h"
#include "game/world/cells/MineralType.h"

#include <memory>

namespace platform {
class Animator;
}
class Field;
class FieldActionsScript;

/// The timed behaviour of one tile's special cell. The tile grid ticks it while its host is registered as
/// active; its delays are frame timers on scaled game time, so nothing happens while the game is paused.
class BaseFieldComponent : public KVOBehaviour {
    MULVER_COMPONENT(BaseFieldComponent, KVOBehaviour)
public:
    platform::Ref<FieldActionsScript> mainParent;
    platform::Ref<Field> parentField;
    platform::Ref<platform::Animator> mAnim;
    MineralType activeMinType = MineralType::MineralUnknown;

    void createAs(FieldActionsScript& parent, MineralType minType);
    /// The tick: a cell changed behind the tile's back gets this component's code back and skips the tick.
    void checkActions(MineralType minType, int fieldX, int fieldY);
    bool checkForActualType(int fieldX, int fieldY, MineralType needToBe) const;
    void recheckInit();
    void resetAnimator();
    void Die();
    int getFieldX() const;
    int getFieldY() const;

    virtual void onCheckActions(MineralType /*minType*/, int /*fieldX*/, int /*fieldY*/) {}
    virtual void onCreateAs(MineralType minType) = 0;
    virtual void onDie() {}
    virtual void callSpecialAction() {}

protected:
    /// A frame timer that runs `step` on this component if it still exists then.
    template <class Self, class Step>
    static std::shared_ptr<KVOSyncThread> later(Self& self, int ms, Step step) {
        return KVOSyncThread::onPostStart(ms, [ref = platform::Ref<Self>(&self), step]() {
            if (Self* alive = ref.get()) step(*alive);
        });
    }
    /// Shows or hides one of the host's special objects, when the template has it.
    static void show(const platform::Ref<platform::SceneObject>& special, bool shown);
    void setSpecialSprite(const platform::Ref<platform::SceneObject>& special, const char* spriteName);
};

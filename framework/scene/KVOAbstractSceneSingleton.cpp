/*
 * Publishes the first instance before its hook runs, so onAwake can already reach it through
 * instance(), and destroys any later duplicate.
 */
#include "framework/scene/KVOAbstractSceneSingleton.h"

#include "platform/scene/SceneObject.h"

MULVER_REGISTER_COMPONENT(KVOAbstractSceneSingleton)

void KVOAbstractSceneSingleton::onCreated() {
    if (KVOAbstractSceneSingleton* existing = instance_.get(); existing && existing != this) {
        object().destroy();
        return;
    }
    instance_ = this;
    onAwake();
    object().keepAcrossScenes();
}

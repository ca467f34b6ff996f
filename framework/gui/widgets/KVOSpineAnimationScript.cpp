/*
 * Starts a named skeletal animation on entering an animator state and gives it and the animator
 * the same speed. The skeleton found first is kept for later entries.
 */
#include "framework/gui/widgets/KVOSpineAnimationScript.h"

#include "platform/scene/SceneObject.h"

MULVER_REGISTER_COMPONENT(KVOSpineAnimationScript)
MULVER_REGISTER_COMPONENT(TulvoSpineAnimatorScript)

void KVOSpineAnimationScript::describe(platform::Describe<KVOSpineAnimationScript>& d) {
    d.field("skeletonAnim", &KVOSpineAnimationScript::skeletonAnim)
        .field("isLoop", &KVOSpineAnimationScript::isLoop)
        .field("animationName", &KVOSpineAnimationScript::animationName)
        .field("animationSpeed", &KVOSpineAnimationScript::animationSpeed)
        .field("isAdditive", &KVOSpineAnimationScript::isAdditive);
}

void KVOSpineAnimationScript::onStateEnter(platform::Animator& animator, const std::string&) {
    if (!skeletonAnim) skeletonAnim = animator.object().get<platform::SkeletonAnimation>();
    auto* skeleton = skeletonAnim.get();
    // Without a skeleton the animator's speed stays as it was.
    if (!skeleton) return;
    if (auto* entry = skeleton->setAnimation(isAdditive ? 1 : 0, animationName, isLoop))
        entry->timeScale = animationSpeed;
    // Applies to the whole animator, and nothing here puts the former speed back when the state is
    // left.
    animator.speed = animationSpeed;
}

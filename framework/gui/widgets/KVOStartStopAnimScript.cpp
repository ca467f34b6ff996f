#include "framework/gui/widgets/KVOStartStopAnimScript.h"

#include "platform/scene/SceneObject.h"

MULVER_REGISTER_COMPONENT(KVOStartStopAnimationScript)
MULVER_REGISTER_COMPONENT(KVOStartStopAnimScript)
MULVER_REGISTER_COMPONENT(TulvoStartStopAnimScript)
MULVER_REGISTER_COMPONENT(KVOSpineAnimationScript)
MULVER_REGISTER_COMPONENT(TulvoSpineAnimatorScript)

void KVOStartStopAnimationScript::describe(platform::Describe<KVOStartStopAnimationScript>& d) {
    d.field("animations", &KVOStartStopAnimationScript::animations);
}

void KVOStartStopAnimationScript::playAnimations(const std::string& animationToPlay, platform::WrapMode wrapMode) {
    for (auto& animation : animations) {
        if (!animation) continue;
        animation->wrapMode = wrapMode;
        animation->play(animationToPlay);
    }
}

void KVOStartStopAnimationScript::onCreated() {
    for (auto& animation : animations)
        if (animation) animation->playAutomatically = false;
    stopAnimations();
}

void KVOStartStopAnimationScript::stopAnimations() {
    for (auto& animation : animations)
        if (animation) animation->stop();
}

void KVOStartStopAnimScript::describe(platform::Describe<KVOStartStopAnimScript>& d) {
    d.field("animators", &KVOStartStopAnimScript::animators);
}

void KVOStartStopAnimScript::playAnimations(const std::string& animationToPlay, float speedTime) {
    for (auto& animator : animators) {
        if (!animator) continue;
        animator->speed = speedTime;
        animator->play(animationToPlay, 0);
    }
}

void KVOStartStopAnimScript::stopAnimations() {
    for (auto& animator : animators)
        if (animator) animator->stopPlayback();
}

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
    if (!skeleton) return;
    if (auto* entry = skeleton->setAnimation(isAdditive ? 1 : 0, animationName, isLoop))
        entry->timeScale = animationSpeed;
    animator.speed = animationSpeed;
}

/*
 * Plays or stops a list of animations together, skipping empty references, and keeps them still
 * from creation until a play is asked for.
 */
#include "framework/gui/widgets/KVOStartStopAnimationScript.h"

MULVER_REGISTER_COMPONENT(KVOStartStopAnimationScript)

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
    // Stopping alone would not hold back an animation that is enabled later, so its automatic
    // start is turned off as well.
    for (auto& animation : animations)
        if (animation) animation->playAutomatically = false;
    stopAnimations();
}

void KVOStartStopAnimationScript::stopAnimations() {
    for (auto& animation : animations)
        if (animation) animation->stop();
}

/*
 * Passes one play or stop call on to each animator in the list, skipping empty references.
 */
#include "framework/gui/widgets/KVOStartStopAnimScript.h"

#include "platform/scene/SceneObject.h"

MULVER_REGISTER_COMPONENT(KVOStartStopAnimScript)
MULVER_REGISTER_COMPONENT(TulvoStartStopAnimScript)

void KVOStartStopAnimScript::describe(platform::Describe<KVOStartStopAnimScript>& d) {
    d.field("animators", &KVOStartStopAnimScript::animators);
}

void KVOStartStopAnimScript::playAnimations(const std::string& animationToPlay, float speedTime) {
    for (auto& animator : animators) {
        if (!animator) continue;
        // Set before the play, so the state starts at the new speed; a later stop leaves this
        // speed in place.
        animator->speed = speedTime;
        animator->play(animationToPlay, 0);
    }
}

void KVOStartStopAnimScript::stopAnimations() {
    for (auto& animator : animators)
        if (animator) animator->stopPlayback();
}

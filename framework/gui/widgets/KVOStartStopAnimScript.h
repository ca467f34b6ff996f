/*
 * Declares a group of animators that is stopped at creation and then driven by its owner's calls.
 */
#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/animation/Animator.h"

#include <string>
#include <vector>

/// Animators played from a state's start and stopped as one.
class KVOStartStopAnimScript : public KVOBehaviour {
    MULVER_COMPONENT(KVOStartStopAnimScript, KVOBehaviour)
public:
    // Filled from content through `describe`; entries may be empty.
    std::vector<platform::Ref<platform::Animator>> animators;

    static void describe(platform::Describe<KVOStartStopAnimScript>& d);

    // `speedTime` replaces each animator's own speed; the same state name goes to all.
    void playAnimations(const std::string& animationToPlay, float speedTime);
    void stopAnimations();

    void onCreated() override { stopAnimations(); }
};

class TulvoStartStopAnimScript : public KVOStartStopAnimScript {
    MULVER_COMPONENT(TulvoStartStopAnimScript, KVOStartStopAnimScript)
};

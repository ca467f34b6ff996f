#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"

#include <string>
#include <vector>

/// Legacy animations played and stopped as one.
class KVOStartStopAnimationScript : public KVOBehaviour {
    MULVER_COMPONENT(KVOStartStopAnimationScript, KVOBehaviour)
public:
    std::vector<platform::Ref<platform::Animation>> animations;

    static void describe(platform::Describe<KVOStartStopAnimationScript>& d);

    void playAnimations(const std::string& animationToPlay, platform::WrapMode wrapMode);
    void stopAnimations();

    /// The animations wait for a play, also those not enabled yet.
    void onCreated() override;
};

/// Animators played from a state's start and stopped as one.
class KVOStartStopAnimScript : public KVOBehaviour {
    MULVER_COMPONENT(KVOStartStopAnimScript, KVOBehaviour)
public:
    std::vector<platform::Ref<platform::Animator>> animators;

    static void describe(platform::Describe<KVOStartStopAnimScript>& d);

    void playAnimations(const std::string& animationToPlay, float speedTime);
    void stopAnimations();

    void onCreated() override { stopAnimations(); }
};

class TulvoStartStopAnimScript : public KVOStartStopAnimScript {
    MULVER_COMPONENT(TulvoStartStopAnimScript, KVOStartStopAnimScript)
};

/// Starts a skeletal animation when its animator enters the state it is attached to: on track 1 when
/// additive (over what track 0 plays), else on track 0.
class KVOSpineAnimationScript : public platform::AnimatorStateBehaviour {
    MULVER_COMPONENT(KVOSpineAnimationScript, platform::AnimatorStateBehaviour)
public:
    /// The animator's object's when not set.
    platform::Ref<platform::SkeletonAnimation> skeletonAnim;
    bool isLoop = true;
    std::string animationName;
    float animationSpeed = 1;
    bool isAdditive = false;

    static void describe(platform::Describe<KVOSpineAnimationScript>& d);

    void onStateEnter(platform::Animator& animator, const std::string& state) override;
};

class TulvoSpineAnimatorScript : public KVOSpineAnimationScript {
    MULVER_COMPONENT(TulvoSpineAnimatorScript, KVOSpineAnimationScript)
};

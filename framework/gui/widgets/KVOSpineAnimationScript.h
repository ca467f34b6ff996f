#pragma once

#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"

#include <string>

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

#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"

#include <string_view>

/// Drives the model's animator (floats speedX, speedY, velX, velY; bools isDigging, isFlying, isDead, sleep;
/// triggers digHorizontal, digDown, hit) and its part animation. Sits on the model's child "mulver".
class MulverAnimations : public KVOBehaviour {
    MULVER_COMPONENT(MulverAnimations, KVOBehaviour)
public:
    platform::Ref<platform::Animator> mainAnimator;
    platform::Ref<platform::SkeletonAnimation> skeletonAnim;

    void playDigHorizontal() { playDig("digHorizontal"); }
    void playDigDown() { playDig("digDown"); }
    void updateIsDead(bool isDead);
    void updateSleep(bool sleep);
    void updateSpeed(float speedX, float speedY, float velX, float velY);
    void updateBools(bool isDigging, bool isFlying);
    void setTrigger(std::string_view trigger);
    /// Puts the parts back to rest with nothing playing on the body track.
    void reset();

    void onCreated() override;

private:
    platform::Animator* ready() const;
    void playDig(std::string_view trigger);
};

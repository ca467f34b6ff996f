#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/animation/Animator.h"

/// A pile of stones that replays its fall from the start each time it is shown.
class DiggableFallingStonesScript : public KVOBehaviour {
    MULVER_COMPONENT(DiggableFallingStonesScript, KVOBehaviour)
public:
    static constexpr const char* FALL_STATE = "StonesDiggingAnim";

    void restartAnimationAndPlay();

    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    bool fetchAnim();
    platform::Ref<platform::Animator> anim;
};

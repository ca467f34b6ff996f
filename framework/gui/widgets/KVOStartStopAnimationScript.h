#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/animation/Animation.h"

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

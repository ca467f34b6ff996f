#pragma once

#include "framework/behaviours/KVOBehaviour.h"

#include <string>

namespace platform {
class Label;
}

/// A copy of its label that rises and fades with a short text, such as the change of a counter.
class MovingUpLableScript : public KVOBehaviour {
    MULVER_COMPONENT(MovingUpLableScript, KVOBehaviour)
public:
    platform::Ref<platform::Label> originalLabel;
    platform::Ref<platform::Label> cpyLabel;
    float animTime = 0.5f;
    float moveUp = 120;

    static void describe(platform::Describe<MovingUpLableScript>& d);

    /// Restarts the rise with `oldValue` as its text.
    void updateTextWith(const std::string& oldValue);
    bool isRising() const { return elapsed_ >= 0; }

    void onCreated() override;
    void onFrame() override;

private:
    void endStep();
    /// Seconds since the rise began; negative while idle.
    float elapsed_ = -1;
};

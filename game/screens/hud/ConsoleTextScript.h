#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/core/Math.h"

#include <string>

namespace platform {
class Animator;
class Label;
} // namespace platform

/// One HUD message label: shows a message while its animation "MoveUpAndFadeOut" lifts and fades it, and is
/// free again once that animation calls `stopAnimationsWorking` at its end.
class ConsoleTextScript : public KVOBehaviour {
    MULVER_COMPONENT(ConsoleTextScript, KVOBehaviour)
public:
    static constexpr const char* ANIMATION = "MoveUpAndFadeOut";

    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::Label> tvLabel;
    bool isWorking = false;

    static void describe(platform::Describe<ConsoleTextScript>& d);

    void start(const std::string& txt, platform::Color color);
    void stopAnimationsWorking();
    /// Ends a message as its animation's end does.
    void clear();

    void onCreated() override;

private:
    void bind();
    bool starting_ = false;
};

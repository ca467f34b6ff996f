#include "framework/gui/widgets/PunchScaleOnStartScript.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

#include <cmath>
#include <numbers>

MULVER_REGISTER_COMPONENT(PunchScaleOnStartScript)

namespace {

/// A scale that overshoots by `amount` and swings back to where it was, dying away over `duration`.
platform::Routine punch(platform::Ref<platform::SceneObject> target, platform::Vec2 amount, float duration) {
    const platform::Vec2 rest = target->localScale();
    // Game time: the punch holds still while the game is paused.
    float t = 0;
    while (t < duration) {
        const float p = t / duration;
        const float swing = std::sin(p * 3 * std::numbers::pi_v<float>) * (1 - p);
        target->setLocalScale({rest.x + amount.x * swing, rest.y + amount.y * swing});
        co_await platform::nextFrame();
        if (!target) co_return;
        t += platform::frameTime().deltaTime;
    }
    target->setLocalScale(rest);
}

} // namespace

void PunchScaleOnStartScript::onStarted() { startRoutine(punch(platform::Ref(&object()), amount, time)); }

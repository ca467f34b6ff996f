#include "framework/behaviours/Throttle.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

float throttleFrameSeconds(ThrottleClock clock) {
    const platform::FrameTime& time = platform::frameTime();
    return clock == ThrottleClock::Real ? time.unscaledDeltaTime : time.deltaTime;
}

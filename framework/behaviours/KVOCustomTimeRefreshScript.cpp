#include "framework/behaviours/KVOCustomTimeRefreshScript.h"

#include "platform/scene/Engine.h"

MULVER_REGISTER_COMPONENT(KVOCustomTimeRefreshScript)
MULVER_REGISTER_COMPONENT(KVOCustomRealTimeRefreshScript)
MULVER_REGISTER_COMPONENT(CustomTimeRefreshScript)

void KVOCustomTimeRefreshScript::onFrame() {
    onUpdate();
    if (throttle.tick(platform::frameTime().unscaledDeltaTime, updateNumberPerSecond)) customUpdate();
}

void KVOCustomRealTimeRefreshScript::onFrame() {
    onUpdate();
    if (throttle.tick(platform::frameTime().deltaTime, updateNumberPerSecond)) customUpdate();
}

void CustomTimeRefreshScript::onFrame() {
    if (throttle.tick(platform::frameTime().unscaledDeltaTime, updateNumberPerSecond)) customUpdate();
}

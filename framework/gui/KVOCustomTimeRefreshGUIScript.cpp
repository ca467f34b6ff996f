/*
 * Ticks a throttle with unscaled frame time and calls customUpdate when it fires, so a paused or
 * slowed game clock does not change the rate.
 */
#include "framework/gui/KVOCustomTimeRefreshGUIScript.h"

#include "platform/scene/Engine.h"

MULVER_REGISTER_COMPONENT(KVOCustomTimeRefreshGUIScript)
MULVER_REGISTER_COMPONENT(CustomTimeRefresGUIScript)

void KVOCustomTimeRefreshGUIScript::onFrame() {
    onUpdate();
    if (throttle.tick(platform::frameTime().unscaledDeltaTime, updateNumberPerSecond)) customUpdate();
}

void CustomTimeRefresGUIScript::onFrame() {
    if (throttle.tick(platform::frameTime().unscaledDeltaTime, updateNumberPerSecond)) customUpdate();
}

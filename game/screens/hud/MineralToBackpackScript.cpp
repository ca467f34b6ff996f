/*
 * Plays a one-way flight to the backpack button and then hides the picture. The target is read
 * before the flight is scheduled, and without a HUD or backpack button nothing starts.
 */
#include "game/screens/hud/MineralToBackpackScript.h"

#include "framework/threads/KVOThread.h"
#include "framework/tweening/KVOTween.h"
#include "game/screens/hud/GameActions.h"

MULVER_REGISTER_COMPONENT(MineralToBackpackScript)

void MineralToBackpackScript::playAnim() {
    auto* hud = GameActions::find();
    auto* backpack = hud ? hud->btnBackpack.get() : nullptr;
    if (!backpack) return;
    const platform::Vec2 target = backpack->position();
    object().setPosition({0, 0});
    KVOThread::onPostStart(this, 10, [this, target] {
        KVOTween::moveTo(object(), target, FLIGHT_SECONDS, false, true,
                         TweenCallback::bind(*this, &MineralToBackpackScript::landed));
    });
}

void MineralToBackpackScript::landed() {
    // Going back to the origin leaves the hidden picture where playAnim starts it.
    object().setActive(false);
    object().setPosition({0, 0});
}

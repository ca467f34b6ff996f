/*
 * Refreshes the compass in a fixed order: charge fuel, look up the target, turn the arrow, then
 * handle the two special results. The searches return those results as marker values in the x
 * coordinate instead of a real position. The HUD is optional throughout; without it the arrow
 * still turns.
 */
#include "game/screens/hud/PlayerCompasScript.h"

#include "framework/localization/KVOLoc.h"
#include "game/screens/hud/GameActions.h"
#include "game/screens/hud/GameScreenServices.h"
#include "game/screens/hud/SlotValues.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/StatisticsType.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"

#include <cmath>
#include <numbers>

MULVER_REGISTER_COMPONENT(PlayerCompasScript)

void PlayerCompasScript::describe(platform::Describe<PlayerCompasScript>& d) {
    d.field("tvDistance", &PlayerCompasScript::tvDistance).field("arrow", &PlayerCompasScript::arrow);
}

void PlayerCompasScript::onCreated() { updateNumberPerSecond = 2; }

void PlayerCompasScript::customUpdate() {
    const float timeScale = platform::frameTime().timeScale;
    // A paused game stops here, before fuel is charged or the target is looked up.
    if (timeScale < 0.1f || !playerObj) return;
    auto setDistance = [&](const char* text) {
        if (auto* label = tvDistance.get()) label->setText(text);
    };
    auto* hud = GameActions::find();
    if (!isEnabledCompas) {
        setDistance("-");
        object().setActive(false);
        return;
    }
    auto& services = GameScreenServices::get();
    const bool paid =
        compasType == CompasType::compasBuildBaseType || compasType == CompasType::compasNearBuildedBaseType;
    // Only the paid kinds burn fuel, and a missing HUD counts as being outside a base. Two updates
    // a second at 0.01 each take about 0.02 per second.
    if (paid && timeScale > 0.1f && !(hud && hud->isInBase)) {
        auto* save = RuvOruz::game();
        if (float* fuel = save ? slotValue(save->activeProgressBars, 1) : nullptr) {
            *fuel -= FUEL_PER_TICK;
            save->incrementBy(int(StatisticsType::mission_total_fuel), 10, true);
        }
    }
    // The searches receive the distance label themselves; the code here only ever writes "-" to
    // it.
    if (compasType == CompasType::compasBuildBaseType)
        nearBase = services.nearestBaseToBuild(tvDistance.get());
    else if (paid || compasType == CompasType::compasNearBuildedBaseFreeType)
        nearBase = services.nearestBuiltBase(tvDistance.get());
    const platform::Vec2 from = playerObj->position();
    // Angle from the player to the target: 10 right and 10 up gives 45 degrees.
    const float degrees = std::atan2(nearBase.y - from.y, nearBase.x - from.x) * 180.f / std::numbers::pi_v<float>;
    (arrow ? *arrow : object()).setLocalRotation(degrees);
    // Exact comparison works because both markers are whole numbers that a float holds exactly, so
    // 9999999 and 9999998 stay distinct.
    if (nearBase.x == NOTHING_TO_FIND) {
        setDistance("-");
        if (hud) {
            hud->showActionAs(KVOLoc::Get("tv_action_cant_find"), ActionTextType::ACTION_ERROR, true);
            hud->disableCompas();
        }
    } else if (nearBase.x == ARRIVED) {
        setDistance("-");
        if (hud) hud->disableCompas();
    }
}

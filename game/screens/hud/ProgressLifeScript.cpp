/*
 * Polls a current and a maximum value and sets the bar to their ratio. The boss's values come from
 * shared game state, the others from the save's bar arrays.
 */
#include "game/screens/hud/ProgressLifeScript.h"

#include "game/screens/hud/SlotValues.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "platform/ui/ProgressBar.h"

MULVER_REGISTER_COMPONENT(ProgressLifeScript)

void ProgressLifeScript::describe(platform::Describe<ProgressLifeScript>& d) {
    d.field("progressType", &ProgressLifeScript::progressType);
}

void ProgressLifeScript::onStarted() {
    updateNumberPerSecond = 15;
    barScript = object().get<platform::ProgressBar>();
    // Fills the bar at once instead of waiting for the first timed update.
    customUpdate();
}

void ProgressLifeScript::customUpdate() {
    auto* bar = barScript.get();
    if (!bar) return;
    float active = 0, max = 0;
    if (progressType == ProgressType::Boss) {
        active = RuvOruz::activeBossLife;
        max = RuvOruz::maxBossLife;
    } else if (auto* save = RuvOruz::game()) {
        const int i = int(barIndex(progressType));
        const float* a = slotValue(save->activeProgressBars, i);
        const float* m = slotValue(save->maxProgressBars, i);
        // A missing entry leaves the bar as it was.
        if (!a || !m) return;
        active = *a;
        max = *m;
    }
    recalculateOnePercent(max);
    // 30 of 120 gives 0.25; a maximum of 0 gives an empty bar.
    bar->setValue(active * onePercent);
}

#pragma once

#include "framework/behaviours/KVOCustomTimeRefreshScript.h"
#include "game/state/ProgressType.h"

namespace platform {
class ProgressBar;
}

/// Fills its progress bar with the life, the fuel or the boss's life, 15 times a second.
class ProgressLifeScript : public CustomTimeRefreshScript {
    MULVER_COMPONENT(ProgressLifeScript, CustomTimeRefreshScript)
public:
    ProgressType progressType = ProgressType::Life;
    platform::Ref<platform::ProgressBar> barScript;
    float onePercent = 0;

    static void describe(platform::Describe<ProgressLifeScript>& d);

    void recalculateOnePercent(float maxValue) { onePercent = maxValue > 0 ? 1 / maxValue : 0; }

    void onStarted() override;
    void customUpdate() override;
};

#pragma once

#include "framework/behaviours/Throttle.h"
#include "framework/gui/KVOGuiPanelInterface.h"

/// A panel whose `customUpdate` runs `updateNumberPerSecond` times a second of real time while it is shown,
/// paused or not, after its per-frame `onUpdate`. The wait starts at 0, so the first shown frame updates.
class KVOCustomTimeRefreshGUIScript : public ThrottledBehaviour<KVOGuiPanelInterface, ThrottleClock::Real> {
    MULVER_COMPONENT(KVOCustomTimeRefreshGUIScript, KVOGuiPanelInterface)

protected:
    void everyFrame() override { onUpdate(); }
};

/// The same throttle on the plain panel, without the per-frame hook.
class CustomTimeRefresGUIScript : public ThrottledBehaviour<TulvoPanel, ThrottleClock::Real> {
    MULVER_COMPONENT(CustomTimeRefresGUIScript, TulvoPanel)
};

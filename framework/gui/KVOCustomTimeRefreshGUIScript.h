#pragma once

#include "framework/behaviours/Throttle.h"
#include "framework/gui/KVOGuiPanelInterface.h"

/// A panel whose `customUpdate` runs `updateNumberPerSecond` times a second of real time while it is shown,
/// paused or not, after its per-frame `onUpdate`. The wait starts at 0, so the first shown frame updates.
class KVOCustomTimeRefreshGUIScript : public KVOGuiPanelInterface {
    MULVER_COMPONENT(KVOCustomTimeRefreshGUIScript, KVOGuiPanelInterface)
public:
    float updateNumberPerSecond = 4;

    virtual void customUpdate() = 0;
    void forceUpdate() { customUpdate(); }
    float timerWaiting() const { return throttle.timerWaiting; }

    void onFrame() override;

private:
    Throttle throttle;
};

/// The same throttle on the plain panel, without the per-frame hook.
class CustomTimeRefresGUIScript : public TulvoPanel {
    MULVER_COMPONENT(CustomTimeRefresGUIScript, TulvoPanel)
public:
    float updateNumberPerSecond = 4;

    virtual void customUpdate() = 0;
    void forceUpdate() { customUpdate(); }

    void onFrame() override;

private:
    Throttle throttle;
};

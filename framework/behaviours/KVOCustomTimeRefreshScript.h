#pragma once

#include "framework/behaviours/KVOFunctionsBase.h"
#include "framework/behaviours/Throttle.h"

/// Calls `customUpdate` `updateNumberPerSecond` times a second of real time, paused or not,
/// and `onUpdate` every frame before that.
class KVOCustomTimeRefreshScript : public ThrottledBehaviour<KVOFunctionsBase, ThrottleClock::Real> {
    MULVER_COMPONENT(KVOCustomTimeRefreshScript, KVOFunctionsBase)
public:
    virtual void onUpdate() {}

protected:
    void everyFrame() override { onUpdate(); }
};

/// The same on scaled game time: it stops calling `customUpdate` while the game is paused.
class KVOCustomRealTimeRefreshScript : public ThrottledBehaviour<KVOFunctionsBase, ThrottleClock::Game> {
    MULVER_COMPONENT(KVOCustomRealTimeRefreshScript, KVOFunctionsBase)
public:
    virtual void onUpdate() {}

protected:
    void everyFrame() override { onUpdate(); }
};

/// A throttled `customUpdate` on real time directly on `KVOBehaviour`, without countdown or per-frame hook.
class CustomTimeRefreshScript : public ThrottledBehaviour<KVOBehaviour, ThrottleClock::Real> {
    MULVER_COMPONENT(CustomTimeRefreshScript, KVOBehaviour)
};

#pragma once

#include "framework/behaviours/KVOFunctionsBase.h"
#include "framework/behaviours/Throttle.h"

/// Calls `customUpdate` `updateNumberPerSecond` times a second of real time, paused or not,
/// and `onUpdate` every frame before that.
class KVOCustomTimeRefreshScript : public KVOFunctionsBase {
    MULVER_COMPONENT(KVOCustomTimeRefreshScript, KVOFunctionsBase)
public:
    virtual void customUpdate() = 0;
    virtual void onUpdate() {}
    void forceUpdate() { customUpdate(); }

    void onFrame() override;

protected:
    Throttle throttle;
    float updateNumberPerSecond = 4;
};

/// The same on scaled game time: it stops calling `customUpdate` while the game is paused.
class KVOCustomRealTimeRefreshScript : public KVOFunctionsBase {
    MULVER_COMPONENT(KVOCustomRealTimeRefreshScript, KVOFunctionsBase)
public:
    virtual void customUpdate() = 0;
    virtual void onUpdate() {}
    void forceUpdate() { customUpdate(); }

    void onFrame() override;

protected:
    Throttle throttle;
    float updateNumberPerSecond = 4;
};

/// A throttled `customUpdate` on real time directly on `KVOBehaviour`, without countdown or per-frame hook.
class CustomTimeRefreshScript : public KVOBehaviour {
    MULVER_COMPONENT(CustomTimeRefreshScript, KVOBehaviour)
public:
    virtual void customUpdate() = 0;
    void forceUpdate() { customUpdate(); }

    void onFrame() override;

protected:
    Throttle throttle;
    float updateNumberPerSecond = 4;
};

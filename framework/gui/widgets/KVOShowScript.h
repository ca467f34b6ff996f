#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "framework/threads/KVOBaseThread.h"
#include "platform/core/Math.h"

/// Shows its object by growing it from nothing, or keeps it bouncing or pulsing; all on real time.
class KVOShowScript : public KVOBehaviour {
    MULVER_COMPONENT(KVOShowScript, KVOBehaviour)
public:
    /// Drops a pending end callback and shrinks the object to nothing, where it stays until a play.
    void reset();
    void hideObj();
    void showObj();
    /// Grows the object to full size in half a second; `endDelegate` runs then, unless the object was
    /// switched off or destroyed before.
    void playFadeIn(RunOnThread endDelegate);
    void playBouncing(platform::Vec2 from, platform::Vec2 to, float time);
    void playPulsing(platform::Color startColor, platform::Color endColor, float time);

    void onCreated() override { reset(); }
};

class TulvoShowScript : public KVOShowScript {
    MULVER_COMPONENT(TulvoShowScript, KVOShowScript)
};

#pragma once

#include "framework/behaviours/KVOBehaviour.h"

/// Drifts along x (or y) with game time between `startPos` and `endPos`, wrapping to the other end.
class ParalaxForegroundAtoB : public KVOBehaviour {
    MULVER_COMPONENT(ParalaxForegroundAtoB, KVOBehaviour)
public:
    static void describe(platform::Describe<ParalaxForegroundAtoB>& d);

    float startPos = 0;
    float endPos = 0;
    float scrollSpeed = 0;
    bool isHorizontal = true;

    void checkMinMax();

    void onCreated() override { checkMinMax(); }
    void onFrame() override { checkMinMax(); }
};

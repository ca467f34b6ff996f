#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/core/Math.h"

/// Measures swipes of the first touch: a distance above its threshold, between the touch's start and its end,
/// is a swipe along that axis.
class KVOSwipeDetector : public KVOBehaviour {
    MULVER_COMPONENT(KVOSwipeDetector, KVOBehaviour)
public:
    float minSwipeDistY = 0;
    float minSwipeDistX = 0;
    /// Screen position where the last touch began.
    platform::Vec2 startPos;

    struct Swipe {
        bool horizontal = false;
        bool vertical = false;
    };
    /// The axes the last ended touch swiped along.
    Swipe lastSwipe() const { return lastSwipe_; }

    static void describe(platform::Describe<KVOSwipeDetector>& d);
    void onFrame() override;

private:
    Swipe lastSwipe_;
};

class TulvoSwipeScript : public KVOSwipeDetector {
    MULVER_COMPONENT(TulvoSwipeScript, KVOSwipeDetector)
};

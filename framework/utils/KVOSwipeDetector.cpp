/*
 * Compares where the first touch began with where it ended and keeps the result until another
 * touch ends. Without an input or a touch, a frame changes nothing.
 */
#include "framework/utils/KVOSwipeDetector.h"

#include "framework/utils/KVOUtils.h"
#include "platform/scene/FieldTraits.h"

#include <cmath>

MULVER_REGISTER_COMPONENT(KVOSwipeDetector)
MULVER_REGISTER_COMPONENT(TulvoSwipeScript)

void KVOSwipeDetector::describe(platform::Describe<KVOSwipeDetector>& d) {
    d.field("minSwipeDistY", &KVOSwipeDetector::minSwipeDistY).field("minSwipeDistX", &KVOSwipeDetector::minSwipeDistX);
}

void KVOSwipeDetector::onFrame() {
    const auto input = KVOUtils::input();
    if (!input) return;
    const auto touch = input->firstTouch();
    if (!touch) return;
    if (touch->phase == KVOTouchPhase::Began) {
        startPos = touch->position;
    } else if (touch->phase == KVOTouchPhase::Ended) {
        // Each axis is judged alone, so a diagonal swipe can set both; a distance equal to the
        // threshold does not count.
        lastSwipe_.vertical = std::fabs(touch->position.y - startPos.y) > minSwipeDistY;
        lastSwipe_.horizontal = std::fabs(touch->position.x - startPos.x) > minSwipeDistX;
    }
}

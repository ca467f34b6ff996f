/*
 * Turns changes of a number into a frame-by-frame count on a label. `updateValue` sets the target
 * and a fixed step, `onLateFrame` adds that step until the target is reached, and `setNewValue`
 * draws each result. `clear` jumps to the target instead.
 */
#include "framework/gui/widgets/KVOCounterLabel.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

MULVER_REGISTER_COMPONENT(KVOCounterLabel)

void KVOCounterLabel::describe(platform::Describe<KVOCounterLabel>& d) {
    d.field("needRefreshToEnd", &KVOCounterLabel::needRefreshToEnd)
        .field("actualValue", &KVOCounterLabel::actualValue)
        .handler("testAdding", &KVOCounterLabel::testAdding)
        .handler("testRemoving", &KVOCounterLabel::testRemoving);
}

void KVOCounterLabel::onCreated() {
    labelNormal = object().get<platform::Label>();
    if (auto* label = labelNormal.get()) label->setText(fmt::format("{}", actualValue));
    // The first change is added to the target, so the target must begin at the start value.
    endValue = actualValue;
}

void KVOCounterLabel::updateValue(float difference) {
    canCount = false;
    // Changes add up on the target, not on the value shown. At 60 on the way to 120, a change of
    // 60 gives target 180, distance 120 and, with 30 refreshes, a new step of 4.
    endValue = std::max(endValue + difference, 0.f);
    isAdding = endValue >= actualValue;
    toAdd = endValue - actualValue;
    oneTimeUpdate = toAdd / needRefreshToEnd;
    canCount = true;
}

void KVOCounterLabel::setNewValue() {
    if (auto* label = labelNormal.get()) label->setText(fmt::format("{}", platform::truncToInt(actualValue)));
}

void KVOCounterLabel::clear() {
    toAdd = 0;
    oneTimeUpdate = 0;
    actualValue = endValue;
}

void KVOCounterLabel::onLateFrame() {
    // `toAdd` keeps the full distance during a count and drops to 0 on arrival, so here it serves
    // as the running flag.
    if (!canCount || toAdd == 0) return;
    const bool arrived =
        isAdding ? std::abs(actualValue) >= std::abs(endValue) : std::abs(actualValue) <= std::abs(endValue);
    // Rounding can carry a count down to 0 slightly below it, where the absolute value grows again
    // and `arrived` stays false; the sign test ends the count there.
    if (actualValue < 0 || arrived) {
        actualValue = endValue;
        oneTimeUpdate = 0;
        toAdd = 0;
    } else {
        actualValue += oneTimeUpdate;
    }
    setNewValue();
}

#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/ui/Label.h"

#include <atomic>
#include <string>

/// A number label that, told a change, counts frame by frame from the value it shows to the new target in
/// `needRefreshToEnd` frames, whatever the time scale.
class KVOCounterLabel : public KVOBehaviour {
    MULVER_COMPONENT(KVOCounterLabel, KVOBehaviour)
public:
    float needRefreshToEnd = 30;
    /// The value shown; content may give a start value.
    float actualValue = 0;
    float oneTimeUpdate = 0;
    platform::Ref<platform::Label> labelNormal;
    /// What is left of the present count; 0 when none runs.
    float toAdd = 0;
    float endValue = 0;
    bool isAdding = true;
    /// Set last by `updateValue`, so that the frame step never sees half a count.
    std::atomic<bool> canCount = false;

    static void describe(platform::Describe<KVOCounterLabel>& d);

    /// Moves the target by `difference` (never below 0) and counts there from the value shown.
    virtual void updateValue(float difference);
    /// Draws the value shown, as a whole number.
    virtual void setNewValue();
    /// Ends a count at once on its target, without drawing it.
    void clear();
    void testAdding() { updateValue(120); }
    void testRemoving() { updateValue(-300); }

    void onCreated() override;
    void onLateFrame() override;
};

#pragma once

#include "framework/gui/widgets/KVOCounterLabel.h"
#include "framework/gui/widgets/PopupLabelPool.h"

#include <cstdint>
#include <string>

/// A counting label that also pops the change up, a sign word and the amount, in one of a few floating
/// copies of its template child. Each copy carries a play-tween trigger that moves it.
class KVOAnimCounterLabel : public KVOCounterLabel {
    MULVER_COMPONENT(KVOAnimCounterLabel, KVOCounterLabel)
public:
    std::int16_t labelNumber = 5;
    platform::Ref<platform::SceneObject> templateLabel;

    static void describe(platform::Describe<KVOAnimCounterLabel>& d);

    void updateValue(float difference) override;
    /// Counts towards `toValue` and pops up the change.
    void updateToValue(float toValue);
    /// Pops `newText` up in a free copy; dropped when none is free.
    void addTopText(const std::string& newText);
    /// Without animation, `newText` is read as the new target and drawn at once; throws
    /// std::invalid_argument, changing nothing, when it is not a number.
    void addTopText(const std::string& newText, bool withAnimation);
    void test2Adding() { updateValue(120); }
    const PopupLabelPool& pool() const { return pool_; }

    void onCreated() override;

private:
    void popUpChange(float difference);

    PopupLabelPool pool_;
};

#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "framework/gui/widgets/PopupLabelPool.h"
#include "platform/ui/Label.h"

#include <cstdint>
#include <string>

/// A text label that lets its old text float away in a copy of its template child when the text is
/// replaced, or pops up a separate text. Each copy's own tween moves it and switches it off at its end.
class KVOAnimLabel : public KVOBehaviour {
    MULVER_COMPONENT(KVOAnimLabel, KVOBehaviour)
public:
    std::int16_t labelNumber = 5;
    platform::Ref<platform::SceneObject> templateLabel;
    platform::Ref<platform::Label> labelNormal;

    static void describe(platform::Describe<KVOAnimLabel>& d);

    /// Replaces the text, floating the old one away when a copy is free.
    void addTopText(const std::string& newText);
    /// Pops `newText` up; the label keeps its text.
    void showPopText(const std::string& newText);
    /// Replaces the text without a pop-up.
    void updateText(const std::string& newText);
    const PopupLabelPool& pool() const { return pool_; }

    void onCreated() override;

private:
    void popUp(const std::string& text);

    PopupLabelPool pool_;
};

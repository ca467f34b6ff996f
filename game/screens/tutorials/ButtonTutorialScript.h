#pragma once

#include "framework/behaviours/KVOBehaviour.h"

/// A tutorial switch that this game does not offer; it keeps its icons as the template left them.
class ButtonTutorialScript : public KVOBehaviour {
    MULVER_COMPONENT(ButtonTutorialScript, KVOBehaviour)
public:
    platform::Ref<platform::SceneObject> icoEnable;
    platform::Ref<platform::SceneObject> icoDisable;

    static void describe(platform::Describe<ButtonTutorialScript>& d);

    void checkState() {}
    void onChangeTutorialState() {}
    void updateButtonState() {}
};

#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/ui/UISprite.h"

/// Shows one of two sprites by a state set in the template.
class KVOCheckButtonScript : public KVOBehaviour {
    MULVER_COMPONENT(KVOCheckButtonScript, KVOBehaviour)
public:
    platform::Ref<platform::UISprite> btnEnable;
    platform::Ref<platform::UISprite> btnDisable;
    bool btnState = true;

    static void describe(platform::Describe<KVOCheckButtonScript>& d);

    void updateButtonState(bool state);

    void onCreated() override { updateButtonState(btnState); }
};

/// The game's twin of the check button.
class CheckButtonScript : public KVOCheckButtonScript {
    MULVER_COMPONENT(CheckButtonScript, KVOCheckButtonScript)
};

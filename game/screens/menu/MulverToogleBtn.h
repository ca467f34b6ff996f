#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "framework/gui/widgets/KVOToogleButtonScript.h"

/// An on/off switch of the game's settings on a button: sound, music, reminders, vibration (a look only) or a
/// custom switch of a subclass. Each tap flips it, applies it and saves the configuration.
class MulverToogleBtn : public KVOBehaviour {
    MULVER_COMPONENT(MulverToogleBtn, KVOBehaviour)
public:
    static void describe(platform::Describe<MulverToogleBtn>& d);

    KVOButtonToogleType buttonType = KVOButtonToogleType::soundButton;
    /// Shown while on; optional.
    platform::Ref<platform::SceneObject> btnEnable;
    /// Shown while off.
    platform::Ref<platform::SceneObject> btnDisable;
    bool btnState = true;

    virtual bool getCustomState() { return false; }
    virtual void updateCustomState(bool /*newValue*/) {}

    void readState();
    void updateButtonState(bool state);
    void changeButtonState();

    void onCreated() override;
    void onStarted() override { readState(); }
};

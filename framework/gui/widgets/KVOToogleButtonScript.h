#pragma once

#include "framework/behaviours/KVOBehaviour.h"

#include <cstdint>

enum class KVOButtonToogleType : std::int32_t {
    soundButton = 0,
    musicButton = 1,
    vibrateButton = 2,
    notificationButton = 3,
    customButton = 4,
};

/// A two-state button bound to a setting: it shows the setting, flips it when pressed, applies the change to
/// the audio and saves the configuration. A custom kind takes its state from a subclass.
class KVOToogleButtonScript : public KVOBehaviour {
    MULVER_COMPONENT(KVOToogleButtonScript, KVOBehaviour)
public:
    KVOButtonToogleType buttonType = KVOButtonToogleType::soundButton;
    /// Shown while the state is on; optional.
    platform::Ref<platform::SceneObject> btnEnable;
    /// Shown while the state is off.
    platform::Ref<platform::SceneObject> btnDisable;
    bool btnState = true;

    static void describe(platform::Describe<KVOToogleButtonScript>& d);

    virtual bool getCustomState() { return false; }
    virtual void updateCustomState(bool /*newValue*/) {}

    /// The click handler.
    void changeButtonState();
    /// Shows a state without changing anything else.
    void updateButtonState(bool state);

    void onCreated() override;
    void onStarted() override { readState(); }

private:
    void readState();
};

class TulvoToogleButtonScript : public KVOToogleButtonScript {
    MULVER_COMPONENT(TulvoToogleButtonScript, KVOToogleButtonScript)
};

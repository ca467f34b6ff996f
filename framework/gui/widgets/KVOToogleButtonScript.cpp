/*
 * Keeps a button's on and off objects in step with a setting reached through `KVOWidgetHooks`.
 * `readState` takes the setting over at creation and again at start, and `changeButtonState`
 * carries a press back to it. Both finish in `updateButtonState`, which only switches the two
 * objects.
 */
#include "framework/gui/widgets/KVOToogleButtonScript.h"

#include "framework/gui/widgets/KVOWidgetHooks.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"

MULVER_REGISTER_COMPONENT(KVOToogleButtonScript)
MULVER_REGISTER_COMPONENT(TulvoToogleButtonScript)

void KVOToogleButtonScript::describe(platform::Describe<KVOToogleButtonScript>& d) {
    d.field("buttonType", &KVOToogleButtonScript::buttonType)
        .field("btnEnable", &KVOToogleButtonScript::btnEnable)
        .field("btnDisable", &KVOToogleButtonScript::btnDisable)
        .field("btnState", &KVOToogleButtonScript::btnState)
        .handler("changeButtonState", &KVOToogleButtonScript::changeButtonState);
}

void KVOToogleButtonScript::onCreated() {
    // The handler is looked up by name, so the text must match the one given in `describe`.
    if (auto* button = object().get<platform::Button>())
        if (const auto* handler = classInfo().findHandler("changeButtonState"))
            button->onClick.addHandler(*this, *handler);
    readState();
}

void KVOToogleButtonScript::readState() {
    auto* settings = KVOWidgetHooks::current();
    // Without hooks even a custom button is not read, and the objects stay as content left them.
    if (!settings) return;
    switch (buttonType) {
    case KVOButtonToogleType::soundButton: btnState = settings->isSound(); break;
    case KVOButtonToogleType::musicButton: btnState = settings->isMusic(); break;
    case KVOButtonToogleType::customButton: btnState = getCustomState(); break;
    // These kinds have no setting to read here and show the present `btnState`.
    case KVOButtonToogleType::vibrateButton:
    case KVOButtonToogleType::notificationButton: break;
    }
    updateButtonState(btnState);
}

void KVOToogleButtonScript::updateButtonState(bool state) {
    if (auto* on = btnEnable.get()) on->setActive(state);
    if (auto* off = btnDisable.get()) off->setActive(!state);
}

void KVOToogleButtonScript::changeButtonState() {
    // Flipped first, as all the steps below pass on the new state. A press on a sound button that
    // is on stores false, stops all sounds, swaps the objects and saves.
    btnState = !btnState;
    auto* settings = KVOWidgetHooks::current();
    switch (buttonType) {
    case KVOButtonToogleType::customButton: updateCustomState(btnState); break;
    case KVOButtonToogleType::musicButton:
        // Without hooks the button still flips and shows its new state, but nothing is stored.
        if (!settings) break;
        settings->setMusic(btnState);
        // Switching on needs the active scene's index to choose what `updateMusic` is called with;
        // switching off needs no scene.
        if (btnState)
            settings->updateMusic(platform::Engine::current().activeScene().buildIndex());
        else
            settings->stopMusic();
        break;
    case KVOButtonToogleType::soundButton:
        if (!settings) break;
        settings->setSound(btnState);
        if (!btnState) settings->stopAllSounds();
        break;
    case KVOButtonToogleType::vibrateButton:
    case KVOButtonToogleType::notificationButton: break;
    }
    updateButtonState(btnState);
    // Runs for every kind, also those that changed no setting above.
    if (settings) settings->saveConfig();
}

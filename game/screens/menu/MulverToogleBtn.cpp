/*
 * Keeps a two-state button in step with the setting chosen by buttonType. readState pulls the
 * stored value into btnState, while a tap runs changeButtonState, which pushes the flipped value
 * out to the configuration, the sound manager or the game. Both finish in updateButtonState, which
 * draws the result.
 */
#include "game/screens/menu/MulverToogleBtn.h"

#include "game/state/Config.h"
#include "game/state/RuvOruz.h"
#include "game/state/media/FactorySoundManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

MULVER_REGISTER_COMPONENT(MulverToogleBtn)

void MulverToogleBtn::describe(platform::Describe<MulverToogleBtn>& d) {
    d.field("buttonType", &MulverToogleBtn::buttonType)
        .field("btnEnable", &MulverToogleBtn::btnEnable)
        .field("btnDisable", &MulverToogleBtn::btnDisable)
        .field("btnState", &MulverToogleBtn::btnState)
        .handler("changeButtonState", &MulverToogleBtn::changeButtonState);
}

void MulverToogleBtn::onCreated() {
    if (auto* button = object().get<platform::Button>())
        if (const auto* handler = classInfo().findHandler("changeButtonState"))
            button->onClick.addHandler(*this, *handler);
    readState();
}

// When the configuration or the game is missing, btnState keeps the value it had, from the scene
// or the default true, and that is what gets drawn. The vibration type has no source to read and
// does the same.
void MulverToogleBtn::readState() {
    const Config* config = RuvOruz::cf();
    switch (buttonType) {
    case KVOButtonToogleType::soundButton:
        if (config) btnState = config->isSound;
        break;
    case KVOButtonToogleType::musicButton:
        if (config) btnState = config->isMusic;
        break;
    case KVOButtonToogleType::notificationButton:
        if (RuvOruz* game = RuvOruz::get()) btnState = game->areNotificationEnabled();
        break;
    case KVOButtonToogleType::customButton: btnState = getCustomState(); break;
    case KVOButtonToogleType::vibrateButton: break;
    }
    updateButtonState(btnState);
}

void MulverToogleBtn::updateButtonState(bool state) {
    if (auto* on = btnEnable.get()) on->setActive(state);
    // The two objects get opposite states, so with both set exactly one is switched on. Either may
    // be left empty.
    if (auto* off = btnDisable.get()) off->setActive(!state);
}

void MulverToogleBtn::changeButtonState() {
    // Flipped first, because the cases below store and apply btnState as the new value.
    btnState = !btnState;
    Config* config = RuvOruz::cf();
    FactorySoundManager* sounds = FactorySoundManager::factory();
    switch (buttonType) {
    case KVOButtonToogleType::soundButton:
        if (config) config->isSound = btnState;
        // Only switching off needs an action here; switching on just stores the flag and starts no
        // sound.
        if (!btnState && sounds) sounds->stopAllSounds();
        break;
    case KVOButtonToogleType::musicButton:
        if (config) config->isMusic = btnState;
        if (!sounds) break;
        // Music is chosen by the build index of the scene, so switching it back on resumes with
        // the choice for the current scene. The flag is stored before this call.
        if (btnState)
            sounds->updateMusic(platform::Engine::current().activeScene().buildIndex());
        else
            sounds->stopMusic();
        break;
    case KVOButtonToogleType::notificationButton:
        if (RuvOruz* game = RuvOruz::get()) game->setNotificationEnabled(btnState);
        break;
    case KVOButtonToogleType::customButton: updateCustomState(btnState); break;
    case KVOButtonToogleType::vibrateButton: break;
    }
    updateButtonState(btnState);
    if (RuvOruz* game = RuvOruz::get()) game->saveConfig();
}

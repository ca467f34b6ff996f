/*
 * Answers two questions about the game's surroundings: which scene is active and where its store
 * page is.
 */
#include "services/ads/DefaultValues.h"

#include "platform/scene/Engine.h"
#include "platform/services/AccountSettings.h"

MULVER_REGISTER_COMPONENT(DefaultValues)

bool DefaultValues::isMainMenu() {
    // Without an engine there is no scene to ask, so the answer is true.
    return !platform::Engine::exists() || platform::Engine::current().activeScene().buildIndex() < 2;
}

std::string DefaultValues::getGameLink() { return platform::AccountSettings::current().storePageLink; }

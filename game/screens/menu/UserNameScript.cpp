/*
 * Writes the player's name on creation and again on each customUpdate; the label is looked up
 * first because customUpdate gives up without it.
 */
#include "game/screens/menu/UserNameScript.h"

#include "game/state/RuvOruz.h"
#include "platform/ui/Label.h"

MULVER_REGISTER_COMPONENT(UserNameScript)

void UserNameScript::onCreated() {
    tvLabel = object().get<platform::Label>();
    if (tvLabel) tvLabel->setText("");
    customUpdate();
}

void UserNameScript::customUpdate() {
    RuvOruz* game = RuvOruz::get();
    if (!game || !tvLabel) return;
    tvLabel->setText(game->isPlayerConnected() ? game->getUsername() : std::string());
}

/*
 * Polls the connection and sign-in state and enables or disables the KVOButton found on the same
 * object at start.
 */
#include "game/screens/menu/InternetButtonCheckerScript.h"

#include "framework/gui/KVOButton.h"
#include "framework/logging/KVOConst.h"
#include "game/state/RuvOruz.h"

MULVER_REGISTER_COMPONENT(InternetButtonCheckerScript)

void InternetButtonCheckerScript::describe(platform::Describe<InternetButtonCheckerScript>& d) {
    d.field("onlyInternet", &InternetButtonCheckerScript::onlyInternet);
}

void InternetButtonCheckerScript::onStarted() { btnInside = object().get<KVOButton>(); }

bool InternetButtonCheckerScript::isUsable() const {
    if (!KVOConst::isInternetConnection) return false;
    // With onlyInternet set, being online is enough and the sign-in is not looked at.
    if (onlyInternet) return true;
    RuvOruz* game = RuvOruz::get();
    return game && game->isPlayerConnected();
}

void InternetButtonCheckerScript::customUpdate() {
    // Until both the button and the game facade exist, the button keeps its current state.
    if (!btnInside || !RuvOruz::get()) return;
    if (isUsable())
        btnInside->enableBtn();
    else
        btnInside->disableBtn();
}

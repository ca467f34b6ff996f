/*
 * Loads scene 0 when either component is created; StartGameScript does so only while no RuvOruz
 * exists, then destroys itself.
 */
#include "game/screens/hud/SceneGuards.h"

#include "game/state/RuvOruz.h"
#include "platform/scene/Engine.h"

MULVER_REGISTER_COMPONENT(StartGameScript)
MULVER_REGISTER_COMPONENT(ForceStartGame)

void StartGameScript::onCreated() {
    if (RuvOruz::get()) return;
    platform::Engine::current().loadScene(0);
    destroy();
}

void ForceStartGame::onCreated() { platform::Engine::current().loadScene(0); }

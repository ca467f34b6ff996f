/*
 * Draws one look at random, shows and idles the model at that index, and hides the others.
 */
#include "game/world/scenery/menu/PlayerAutoMoveScript.h"

#include "platform/core/Random.h"

MULVER_REGISTER_COMPONENT(PlayerMoveBase)
MULVER_REGISTER_COMPONENT(PlayerAutoMoveScript)

void PlayerAutoMoveScript::describe(platform::Describe<PlayerAutoMoveScript>& d) {
    d.field("players", &PlayerAutoMoveScript::players);
}

void PlayerAutoMoveScript::restartPlayerPos() {
    activePlayer = platform::Random::shared().range(0, MODEL_LOOKS);
    for (std::size_t i = 0; i < players.size(); ++i) {
        PlayerUpgradeScript* model = players[i].get();
        // An empty slot still uses up its index, so drawing it shows no model.
        if (!model) continue;
        const bool shown = int(i) == activePlayer;
        model->object().setActive(shown);
        if (!shown) continue;
        // Comes first because it switches the animator on, without which updateDigging returns
        // early.
        model->updatePlayerAnim(0.5f);
        model->updateDigging(false);
        model->startIdleAnim(int(i));
    }
}

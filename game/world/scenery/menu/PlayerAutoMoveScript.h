#pragma once

#include "game/world/scenery/menu/PlayerMoveBase.h"
#include "game/world/scenery/menu/PlayerUpgradeScript.h"

#include <vector>

/// The menu's Mulver: one of the models, drawn at random, idles; the others stay hidden.
class PlayerAutoMoveScript : public PlayerMoveBase {
    MULVER_COMPONENT(PlayerAutoMoveScript, PlayerMoveBase)
public:
    static void describe(platform::Describe<PlayerAutoMoveScript>& d);

    /// The draw covers four looks whatever the number of models; a draw past the last model shows none.
    static constexpr int MODEL_LOOKS = 4;

    int activePlayer = 0;
    std::vector<platform::Ref<PlayerUpgradeScript>> players;

    void restartPlayerPos();

    void onStarted() override { restartPlayerPos(); }
};

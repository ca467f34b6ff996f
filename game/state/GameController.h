#pragma once

#include "framework/behaviours/KVOBehaviour.h"

class GameWorld;
class Player;

/// The game scene's controller: how the world reaches the scene's tile grid and the Mulver.
class GameController : public KVOBehaviour {
    MULVER_COMPONENT(GameController, KVOBehaviour)
public:
    static void describe(platform::Describe<GameController>& d);

    platform::Ref<GameWorld> gameWorldObj;
    platform::Ref<Player> playerObj;

    /// The scene's controller; null outside a game scene.
    static GameController* get();
    /// The scene's tile grid; null outside a game scene.
    static GameWorld* getGameWorld();
    Player* getPlayer() const { return playerObj.get(); }

    void onCreated() override;
    void onDestroyed() override;
};

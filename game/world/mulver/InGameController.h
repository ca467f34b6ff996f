// provisional: completed by its owner
#pragma once

#include "framework/behaviours/KVOBehaviour.h"

class GameSaveData;
class GameWorld;
class Player;

class InGameController : public KVOBehaviour {
    MULVER_COMPONENT(InGameController, KVOBehaviour)
public:
    static void describe(platform::Describe<InGameController>& d);

    platform::Ref<Player> player1;
    platform::Ref<GameWorld> gameWorld;
    platform::Ref<platform::SceneObject> onePlayerCamera;

    static InGameController* get();
    static Player* getPlayer();
    static GameWorld* getGameWorld();

    void restartPlayers(GameSaveData* world);
    void startPlayers();
    void restartPlayerAfterDeath(GameSaveData* world, bool loadFromBase);
    void updatePlayerCam();

    void onCreated() override;
    void onDestroyed() override;
};

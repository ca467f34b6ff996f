// provisional: completed by its owner
#pragma once

#include "framework/behaviours/KVOBehaviour.h"

class GameWorld;
class Player;

class InGameController : public KVOBehaviour {
    MULVER_COMPONENT(InGameController, KVOBehaviour)
public:
    static inline InGameController* instance = nullptr;

    static Player* getPlayer();
    static GameWorld* getGameWorld();
    static void teleportPlayerToCoordinates(float x, float y);
    static void restartPlayerAfterDeath();
};

#pragma once

#include "framework/behaviours/KVOBehaviour.h"

/// Placed in a game or menu scene: a scene opened without the game facade starts the app from the boot scene.
class StartGameScript : public KVOBehaviour {
    MULVER_COMPONENT(StartGameScript, KVOBehaviour)
public:
    void onCreated() override;
};

/// Loads the boot scene as soon as it is created.
class ForceStartGame : public KVOBehaviour {
    MULVER_COMPONENT(ForceStartGame, KVOBehaviour)
public:
    void onCreated() override;
};

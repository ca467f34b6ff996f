#pragma once

#include "framework/behaviours/KVOBehaviour.h"

/// The Mulver's area sensor: shops and base sites show their HUD buttons, the boss cage switches boss mode,
/// and the boss's arm and body hurt, with one cool-down shared by both.
class PlayerCheckCollision : public KVOBehaviour {
    MULVER_COMPONENT(PlayerCheckCollision, KVOBehaviour)
public:
    PlayerCheckCollision();

    bool isWaiting = false;
    int shopTag;
    int baseTag;
    int cageEnter;
    int evilArm;
    int evil;

    void checkBossArm(int tag);
    bool checkBossHit(int tag);

    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerStay(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;
    void onCollisionEnter(const platform::Collision& collision) override;
    void onCollisionStay(const platform::Collision& collision) override;

private:
    void enterArea(platform::Collider& other, bool entering);
    void waitFor(int ms);
};

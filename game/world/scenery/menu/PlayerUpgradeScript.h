/*
 * Holds the animators of one model and builds the names of the states they play from a level
 * number.
 */
#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/SpriteRenderer.h"

#include <string>

/// One Mulver model's animations: driving, digging sideways and down, a hit and its end.
class PlayerUpgradeScript : public KVOBehaviour {
    MULVER_COMPONENT(PlayerUpgradeScript, KVOBehaviour)
public:
    static void describe(platform::Describe<PlayerUpgradeScript>& d);

    platform::Ref<platform::SpriteRenderer> flySprite;
    platform::Ref<platform::Animator> animRightDig;
    platform::Ref<platform::Animator> animDownDig;

    // The name must match a state in the animator: level 2 gives "IdleAnim_2", and its digs
    // "Player_2_RightDiggingAnim" and "Player_2_DownDiggingAnim".
    static std::string idleState(int levelId) { return "IdleAnim_" + std::to_string(levelId); }
    static std::string rightDigState(int levelId) { return "Player_" + std::to_string(levelId) + "_RightDiggingAnim"; }
    static std::string downDigState(int levelId) { return "Player_" + std::to_string(levelId) + "_DownDiggingAnim"; }

    void updatePlayerAnim(float vel);
    void updateDigging(bool isDigging);
    void startIdleAnim(int levelId);
    // `time` is the playback speed of the dig, not its length in seconds.
    void updateRightDig(float time);
    void updateDownDig(float time);
    void playerHit();
    void playerDie();
    int levelId() const { return playerLevelId; }
    platform::Animator* animator() const { return playerAnim.get(); }

    void onCreated() override;

private:
    bool fetchPlayerAnim();

    // Empty until onCreated or fetchPlayerAnim finds it, so animator() can return null.
    platform::Ref<platform::Animator> playerAnim;
    // Selects the idle state and both dig states.
    int playerLevelId = 0;
};

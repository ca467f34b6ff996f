/*
 * Drives three animators for one model: its own, and one each for digging sideways and down.
 * onCreated leaves them all off, the later calls switch on what they need, and playerDie stops
 * them again. updateRightDig and updateDownDig share playDig, which shows one dig and hides the
 * other.
 */
#include "game/world/scenery/menu/PlayerUpgradeScript.h"

MULVER_REGISTER_COMPONENT(PlayerUpgradeScript)

void PlayerUpgradeScript::describe(platform::Describe<PlayerUpgradeScript>& d) {
    d.field("flySprite", &PlayerUpgradeScript::flySprite)
        .field("animRightDig", &PlayerUpgradeScript::animRightDig)
        .field("animDownDig", &PlayerUpgradeScript::animDownDig);
}

namespace {
void switchOff(platform::Ref<platform::Animator>& anim) {
    if (anim) anim->setEnabled(false);
}
void showObjectOf(platform::Ref<platform::Animator>& anim, bool shown) {
    if (anim) anim->object().setActive(shown);
}

/// Shows one dig and plays `state` on it at `speed`, the other dig hidden and stopped.
void playDig(platform::Ref<platform::Animator>& shown, platform::Ref<platform::Animator>& hidden,
             const std::string& state, float speed) {
    showObjectOf(shown, true);
    showObjectOf(hidden, false);
    switchOff(hidden);
    // The other dig is already hidden by now, so a missing animator leaves neither of them
    // showing.
    if (!shown) return;
    shown->setEnabled(true);
    shown->speed = speed;
    shown->play(state);
}
} // namespace

void PlayerUpgradeScript::onCreated() {
    playerAnim = platform::Ref(object().get<platform::Animator>());
    switchOff(playerAnim);
    switchOff(animRightDig);
    switchOff(animDownDig);
}

bool PlayerUpgradeScript::fetchPlayerAnim() {
    if (!playerAnim) playerAnim = platform::Ref(object().get<platform::Animator>());
    return bool(playerAnim);
}

void PlayerUpgradeScript::updatePlayerAnim(float vel) {
    if (!fetchPlayerAnim()) return;
    if (!playerAnim->enabled()) playerAnim->setEnabled(true);
    playerAnim->setFloat("driveSpeed", vel);
}

void PlayerUpgradeScript::updateDigging(bool isDigging) {
    // Does nothing while the model's animator is off, so updatePlayerAnim, which switches it on,
    // has to come earlier.
    if (!fetchPlayerAnim() || !playerAnim->enabled()) return;
    showObjectOf(animRightDig, isDigging);
    showObjectOf(animDownDig, isDigging);
    playerAnim->setBool("isDigging", isDigging);
}

void PlayerUpgradeScript::startIdleAnim(int levelId) {
    // Covers a call that comes before the animator was found. onCreated leaves it off, and the
    // block below switches it on.
    if (!playerAnim) onCreated();
    if (!playerAnim) return;
    if (!playerAnim->enabled()) {
        playerAnim->setEnabled(true);
        playerLevelId = levelId;
    }
    playerAnim->speed = 1;
    playerAnim->play(idleState(playerLevelId));
}

void PlayerUpgradeScript::updateRightDig(float time) {
    // `time` is handed on as the playback speed, so a larger value makes a shorter dig.
    playDig(animRightDig, animDownDig, rightDigState(playerLevelId), time);
}

void PlayerUpgradeScript::updateDownDig(float time) {
    playDig(animDownDig, animRightDig, downDigState(playerLevelId), time);
}

void PlayerUpgradeScript::playerHit() {
    if (!fetchPlayerAnim()) return;
    if (!playerAnim->enabled()) playerAnim->setEnabled(true);
    playerAnim->setTrigger("hit");
}

void PlayerUpgradeScript::playerDie() {
    // Only the animators stop; which dig objects are active does not change.
    switchOff(animRightDig);
    switchOff(animDownDig);
    switchOff(playerAnim);
}

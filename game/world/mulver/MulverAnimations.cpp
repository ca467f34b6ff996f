/*
 * Passes the Mulver's state to its Animator as named parameters and can blank its skeleton
 * animation. The setters go through ready(), so without an enabled animator a call is dropped, not
 * kept for later. The parameter names must match those of the animator's setup.
 */
#include "game/world/mulver/MulverAnimations.h"

MULVER_REGISTER_COMPONENT(MulverAnimations)

void MulverAnimations::onCreated() {
    mainAnimator = platform::Ref(object().get<platform::Animator>());
    skeletonAnim = platform::Ref(object().get<platform::SkeletonAnimation>());
    // Needed because ready() turns away a disabled animator, and every setter would then do
    // nothing.
    if (platform::Animator* animator = mainAnimator.get()) animator->setEnabled(true);
}

platform::Animator* MulverAnimations::ready() const {
    platform::Animator* animator = mainAnimator.get();
    return animator && animator->enabled() ? animator : nullptr;
}

void MulverAnimations::playDig(std::string_view trigger) {
    platform::Animator* animator = ready();
    if (!animator) return;
    // Speeds and flags are set before the trigger fires, so the dig starts from a standing,
    // non-flying state.
    animator->setFloat("speedY", 0);
    animator->setFloat("speedX", 0);
    animator->setBool("isDigging", true);
    animator->setBool("isFlying", false);
    animator->setTrigger(trigger);
}

void MulverAnimations::updateIsDead(bool isDead) {
    if (platform::Animator* animator = ready()) animator->setBool("isDead", isDead);
}

void MulverAnimations::updateSleep(bool sleep) {
    if (platform::Animator* animator = ready()) animator->setBool("sleep", sleep);
}

void MulverAnimations::updateSpeed(float speedX, float speedY, float velX, float velY) {
    platform::Animator* animator = ready();
    if (!animator) return;
    animator->setFloat("speedY", speedY);
    animator->setFloat("speedX", speedX);
    animator->setFloat("velX", velX);
    animator->setFloat("velY", velY);
}

void MulverAnimations::updateBools(bool isDigging, bool isFlying) {
    platform::Animator* animator = ready();
    if (!animator) return;
    animator->setBool("isDigging", isDigging);
    animator->setBool("isFlying", isFlying);
}

void MulverAnimations::setTrigger(std::string_view trigger) {
    if (platform::Animator* animator = ready()) animator->setTrigger(trigger);
}

// Works on the skeleton directly and does not depend on the animator being enabled. The tracks are
// cleared first so that no running animation poses the skeleton again; then the setup pose is
// restored and track 0 gets an empty animation without a blend.
void MulverAnimations::reset() {
    platform::SkeletonAnimation* skeleton = skeletonAnim.get();
    if (!skeleton) return;
    skeleton->clearTracks();
    skeleton->setToSetupPose();
    skeleton->setEmptyAnimation(0, 0);
}

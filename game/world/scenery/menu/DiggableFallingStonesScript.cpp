/*
 * Restarts the stones' fall whenever the component comes on active, and switches the animator off
 * otherwise.
 */
#include "game/world/scenery/menu/DiggableFallingStonesScript.h"

MULVER_REGISTER_COMPONENT(DiggableFallingStonesScript)

bool DiggableFallingStonesScript::fetchAnim() {
    // Looked up again while the reference is empty, so callers do not depend on onCreated having
    // found it.
    if (!anim) anim = platform::Ref(object().get<platform::Animator>());
    return bool(anim);
}

void DiggableFallingStonesScript::onCreated() { fetchAnim(); }

void DiggableFallingStonesScript::onEnabled() {
    if (isActiveAndEnabled())
        restartAnimationAndPlay();
    else if (fetchAnim())
        anim->setEnabled(false);
}

void DiggableFallingStonesScript::onDisabled() {
    if (fetchAnim()) anim->setEnabled(false);
}

void DiggableFallingStonesScript::restartAnimationAndPlay() {
    if (!fetchAnim()) return;
    anim->setEnabled(true);
    anim->play(FALL_STATE, 0);
}

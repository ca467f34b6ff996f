/*
 * Folds focus and minimise reports into one background flag and sends engine events when it flips.
 * Reports before `launch` are just remembered; after `quit` nothing more is sent.
 */
#include "platform/app/Lifecycle.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace platform {

void Lifecycle::launch() {
    if (launched_ || quit_) return;
    launched_ = true;
    engine_.sendApplicationFocus(true);
    update();
}

void Lifecycle::setWindowFocused(bool focused) {
    windowFocused_ = focused;
    update();
}

void Lifecycle::setWindowMinimized(bool minimized) {
    minimized_ = minimized;
    update();
}

void Lifecycle::quit() {
    if (quit_) return;
    if (!background_) enterBackground();
    quit_ = true;
    engine_.sendApplicationQuit();
}

void Lifecycle::enterBackground() {
    // Set before the callbacks, so a window report made from inside them does not enter the
    // background twice.
    background_ = true;
    if (onLeave) onLeave();
    engine_.sendApplicationFocus(false);
    engine_.sendApplicationPause(true);
}

void Lifecycle::update() {
    if (!launched_ || quit_) return;
    // Either reason suffices: minimising and then losing focus sends one set of events, and focus
    // regained while minimised sends none.
    const bool away = !windowFocused_ || minimized_;
    if (away && !background_) {
        enterBackground();
    } else if (!away && background_) {
        background_ = false;
        if (onReturn) onReturn();
        engine_.sendApplicationPause(false);
        engine_.sendApplicationFocus(true);
    }
}

} // namespace platform

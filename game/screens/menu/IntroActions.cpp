/*
 * Counts half a second of frame time after onShoMovie, then calls onShow on the linked intro
 * component; hidePanel passes the hide on to that component before switching this object off.
 */
#include "game/screens/menu/IntroActions.h"

#include "game/screens/menu/IntroScriptActions.h"
#include "platform/scene/Engine.h"

MULVER_REGISTER_COMPONENT(IntroActions)

void IntroActions::describe(platform::Describe<IntroActions>& d) {
    d.field("introActions", &IntroActions::introActions).handler("hidePanel", &IntroActions::hidePanel);
}

void IntroActions::showPanel(LoadingSavingTypes) { object().setActive(true); }

void IntroActions::onShoMovie() { movieIn = 0.5f; }

void IntroActions::onFrame() {
    if (movieIn < 0) return;
    movieIn -= platform::frameTime().deltaTime;
    // The countdown ends below 0, which is also the idle value, so one request shows the intro
    // once.
    if (movieIn >= 0) return;
    if (introActions) introActions->onShow();
}

void IntroActions::hidePanel() {
    if (introActions) introActions->onHide();
    object().setActive(false);
}

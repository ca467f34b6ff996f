/*
 * Shows one of a carrier's three balloon pictures and passes a tap on to the shared handler with
 * the ID requested last. playBalloon hides all the pictures before showing the chosen one, so at
 * most one stays visible.
 */
#include "game/world/scenery/balloons/BalloonObject.h"

MULVER_REGISTER_COMPONENT(BalloonObject)

void BalloonObject::describe(platform::Describe<BalloonObject>& d) {
    d.field("balloon1", &BalloonObject::balloon1)
        .field("balloon2", &BalloonObject::balloon2)
        .field("balloon3", &BalloonObject::balloon3)
        .handler("onClickedBalloon", &BalloonObject::onClickedBalloon);
}

void BalloonObject::playBalloon(int balloonID) {
    hideAllBalloons();
    showBalloon(balloonID);
}

void BalloonObject::hideAllBalloons() {
    for (auto* b : {&balloon1, &balloon2, &balloon3})
        if (*b) (*b)->setActive(false);
}

void BalloonObject::showBalloon(int bID) {
    // The ID is kept even when it has no picture: after playBalloon(5) nothing shows and
    // shownBalloon gives -1, yet a tap reports 5.
    currentBallonID = bID;
    const platform::Ref<platform::SceneObject>* pictures[] = {&balloon1, &balloon2, &balloon3};
    if (bID >= 0 && bID < 3 && *pictures[bID]) (*pictures[bID])->setActive(true);
}

int BalloonObject::shownBalloon() const {
    const platform::Ref<platform::SceneObject>* pictures[] = {&balloon1, &balloon2, &balloon3};
    for (int i = 0; i < 3; ++i)
        if (*pictures[i] && (*pictures[i])->activeSelf()) return i;
    return -1;
}

void BalloonObject::onClickedBalloon() {
    // Copied out first: the handler may replace itself.
    if (auto tapped = onTapped) tapped(currentBallonID);
}

#include "framework/gui/KVOAdWaitingPanel.h"

#include "platform/scene/Engine.h"

MULVER_REGISTER_COMPONENT(KVOAdWaitingPanel)

namespace {

KVOAdWaitingPanel::Hooks& hooks() {
    static KVOAdWaitingPanel::Hooks installed;
    return installed;
}

} // namespace

void KVOAdWaitingPanel::setHooks(Hooks hooks_) { hooks() = std::move(hooks_); }

void KVOAdWaitingPanel::describe(platform::Describe<KVOAdWaitingPanel>& d) {
    d.field("offerWayOnAfterSeconds", &KVOAdWaitingPanel::offerWayOnAfterSeconds)
        .field("btnGoOn", &KVOAdWaitingPanel::btnGoOn);
    d.handler("onClickGoOn", &KVOAdWaitingPanel::onClickGoOn);
}

void KVOAdWaitingPanel::onShowUpdate() {
    waited_ = 0;
    showWayOn(false);
}

void KVOAdWaitingPanel::onFrame() {
    // Once the ad is on screen it has its own close; the way on is for an ad that never appears.
    if (!hooks().isWaitingForAnAd || !hooks().isWaitingForAnAd()) {
        waited_ = 0;
        showWayOn(false);
        return;
    }
    waited_ += platform::Engine::current().time().unscaledDeltaTime;
    if (waited_ >= offerWayOnAfterSeconds) showWayOn(true);
}

void KVOAdWaitingPanel::onClickGoOn() {
    showWayOn(false);
    // The hook hides this panel.
    if (auto giveUp = hooks().giveUp) giveUp();
}

void KVOAdWaitingPanel::showWayOn(bool shown) {
    if (platform::SceneObject* button = btnGoOn.get(); button && button->activeSelf() != shown)
        button->setActive(shown);
}

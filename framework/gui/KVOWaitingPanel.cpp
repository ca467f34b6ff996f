/*
 * Counts how long a flow has been waiting and shows a button once the limit is reached. onFrame
 * asks the flow's hooks whether it still waits, and a click on the button calls their giveUp.
 */
#include "framework/gui/KVOWaitingPanel.h"

#include "platform/scene/Engine.h"

#include <map>

MULVER_REGISTER_COMPONENT(KVOWaitingPanel)

namespace {

std::map<std::string, KVOWaitingPanel::Hooks>& hooksByFlow() {
    // Built on first use, so hooks can be installed during static initialisation too.
    static std::map<std::string, KVOWaitingPanel::Hooks> installed;
    return installed;
}

const KVOWaitingPanel::Hooks* hooksFor(const std::string& flow) {
    const auto found = hooksByFlow().find(flow);
    // Hooks without giveUp count as none, since the button would have nothing to call.
    return found == hooksByFlow().end() || !found->second.giveUp ? nullptr : &found->second;
}

} // namespace

void KVOWaitingPanel::setHooks(const std::string& flow, Hooks hooks) { hooksByFlow()[flow] = std::move(hooks); }

void KVOWaitingPanel::describe(platform::Describe<KVOWaitingPanel>& d) {
    d.field("flow", &KVOWaitingPanel::flow)
        .field("offerWayOnAfterSeconds", &KVOWaitingPanel::offerWayOnAfterSeconds)
        .field("btnGoOn", &KVOWaitingPanel::btnGoOn);
    d.handler("onClickGoOn", &KVOWaitingPanel::onClickGoOn);
}

void KVOWaitingPanel::onShowUpdate() {
    waited_ = 0;
    showWayOn(false);
}

void KVOWaitingPanel::onFrame() {
    // An ad on screen has its own close; the way on is for an answer that never comes.
    const Hooks* hooks = hooksFor(flow);
    // Any frame without waiting restarts the count: after 3 seconds and one such frame, the full 4
    // are needed again.
    if (!hooks || (hooks->isWaiting && !hooks->isWaiting())) {
        waited_ = 0;
        showWayOn(false);
        return;
    }
    // Unscaled, so the count goes on while game time is stopped.
    waited_ += platform::Engine::current().time().unscaledDeltaTime;
    if (waited_ >= offerWayOnAfterSeconds) showWayOn(true);
}

void KVOWaitingPanel::onClickGoOn() {
    showWayOn(false);
    if (const Hooks* hooks = hooksFor(flow)) hooks->giveUp();
}

void KVOWaitingPanel::showWayOn(bool shown) {
    // Called every frame by onFrame, so the button is touched only when its state changes.
    if (platform::SceneObject* button = btnGoOn.get(); button && button->activeSelf() != shown)
        button->setActive(shown);
}

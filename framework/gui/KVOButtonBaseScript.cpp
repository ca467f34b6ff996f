/*
 * Sets a list row up once, binds it to a position and an owner, and passes its actions to that
 * owner.
 */
#include "framework/gui/KVOButtonBaseScript.h"

#include "framework/logging/KVOLogController.h"

MULVER_REGISTER_COMPONENT(KVOButtonBaseScript)

void KVOButtonBaseScript::describe(platform::Describe<KVOButtonBaseScript>& d) {
    d.handler("onClickedButton", &KVOButtonBaseScript::onClickedButton)
        .handler("onShowTooltip", &KVOButtonBaseScript::onShowTooltip)
        .handler("refresh", &KVOButtonBaseScript::refresh);
}

void KVOButtonBaseScript::awakeOnce() {
    if (wasAlreadyCreated) return;
    // Set before the hook runs, so whichever of onCreated and initAs comes first does the set-up
    // and the other skips it.
    wasAlreadyCreated = true;
    onAwake();
}

void KVOButtonBaseScript::onCreated() { awakeOnce(); }

void KVOButtonBaseScript::initAs(int position, IButtonToParentNotifier* notifyParent) {
    parentUI = notifyParent;
    btnID = positionID = position;
    awakeOnce();
    initButton();
}

void KVOButtonBaseScript::notifyParentWithId(int actionID) {
    if (!parentUI) {
        KVOLogController::loge("There is no parent - button connection. ParentUI is null");
        return;
    }
    // The owner may destroy or unbind this row during the first notification, so the row and its
    // owner are checked again before the second.
    platform::Ref<KVOButtonBaseScript> self(this);
    parentUI->onNotifyFromButton(btnID, actionID);
    if (self && self->object().isAlive() && parentUI) parentUI->onNotifyFromButton(btnID, actionID, &object());
}

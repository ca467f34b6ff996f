/*
 * Funnels each button handler into answer, which reports the dialog id and the button through the
 * inherited reportAnswer and then hides. The hide ends in onHidden, which fires whenClosed once.
 * The setters skip missing widgets and return this so that calls can be chained; those for the
 * three buttons also re-centre the row.
 */
#include "framework/gui/KVODialogBase.h"

#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

#include <utility>
#include <vector>

MULVER_REGISTER_COMPONENT(KVODialogBase)
MULVER_REGISTER_COMPONENT(TulvoDialogPanel)

void KVODialogBase::describe(platform::Describe<KVODialogBase>& d) {
    d.field("btnNO", &KVODialogBase::btnNO)
        .field("btnOK", &KVODialogBase::btnOK)
        .field("btnCustom1", &KVODialogBase::btnCustom1)
        .field("tvTitle", &KVODialogBase::tvTitle)
        .field("tvMessage", &KVODialogBase::tvMessage)
        .field("scrollTextView", &KVODialogBase::scrollTextView)
        .field("buttonRow", &KVODialogBase::buttonRow)
        .field("buttonSpacing", &KVODialogBase::buttonSpacing);
    d.handler("onClickOK", &KVODialogBase::onClickOK)
        .handler("onClickCancel", &KVODialogBase::onClickCancel)
        .handler("onClickCustom1", &KVODialogBase::onClickCustom1);
}

// A callback may hide the dialog itself: onHidden then holds whenClosed back, and the onHide here
// fires it after the callback has returned. The exchange empties whenClosed before the call, so
// the two places that fire it can't both do so.
void KVODialogBase::answer(KVODialogButtonType type) {
    reportAnswer(dialogID, type);
    onHide();
    // A callback that destroyed the dialog left no hide to run what waits for it.
    if (!isAlive())
        if (auto next = std::exchange(whenClosed, {})) next();
}

void KVODialogBase::onClickOK() { answer(KVODialogButtonType::DialogOK); }
void KVODialogBase::onClickCancel() { answer(KVODialogButtonType::DialogCancel); }
void KVODialogBase::onClickCustom1() { answer(KVODialogButtonType::DialogCustom1); }
// Replaces the base handler so that closing reports dialogID instead of -1.
void KVODialogBase::onClickClose() { answer(KVODialogButtonType::DialogClose); }

void KVODialogBase::onShowUpdate() {
    if (scrollTextView) scrollTextView->resetPosition();
    centreButtons();
}

KVODialogBase* KVODialogBase::setDialogId(int dialId) {
    dialogID = dialId;
    return this;
}

namespace {
void setShown(platform::SceneObject* object, bool isVisible) {
    if (object) object->setActive(isVisible);
}
} // namespace

void KVODialogBase::centreButtons() {
    if (!buttonRow) return;
    // Picked by each button's own flag, which is right even before the dialog around them is
    // activated, when onShowUpdate calls this.
    std::vector<platform::SceneObject*> shown;
    for (std::size_t i = 0; i < buttonRow->childCount(); ++i)
        if (platform::SceneObject& child = buttonRow->child(i); child.activeSelf()) shown.push_back(&child);
    // Also keeps the unsigned size() - 1 from wrapping at zero.
    if (shown.empty()) return;
    // With the default spacing of 260, three buttons sit at -260, 0 and 260, two at -130 and 130,
    // and a single one at 0.
    const float first = -buttonSpacing * float(shown.size() - 1) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->setLocalPosition({first + buttonSpacing * float(i), shown[i]->localPosition().y});
}

KVODialogBase* KVODialogBase::setStateForButtonOK(bool isVisible) {
    setShown(btnOK.get(), isVisible);
    centreButtons();
    return this;
}

KVODialogBase* KVODialogBase::setStateForButtonNO(bool isVisible) {
    setShown(btnNO.get(), isVisible);
    centreButtons();
    return this;
}

KVODialogBase* KVODialogBase::setStateForCustomButton1(bool isVisible) {
    setShown(btnCustom1.get(), isVisible);
    centreButtons();
    return this;
}

KVODialogBase* KVODialogBase::setStateForTitle(bool isVisible) {
    if (tvTitle) tvTitle->object().setActive(isVisible);
    return this;
}

KVODialogBase* KVODialogBase::setTitleAndMessage(const std::string& title, const std::string& message) {
    if (tvTitle) tvTitle->setText(title);
    if (tvMessage) tvMessage->setText(message);
    return this;
}

// A running callback may already have hidden the dialog, so the active flag alone would report it
// free too early.
bool KVODialogBase::isBusy() const { return isAnswering() || object().activeSelf(); }

void KVODialogBase::onHidden() {
    // A callback hiding its own dialog: what waits comes after the answer's own hide.
    if (isAnswering()) return;
    if (auto next = std::exchange(whenClosed, {})) next();
}

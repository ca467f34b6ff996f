#include "framework/gui/widgets/KVOVersionScript.h"

#include "framework/gui/widgets/KVOWidgetHooks.h"

MULVER_REGISTER_COMPONENT(KVOVersionScript)
MULVER_REGISTER_COMPONENT(TulvoVersionScript)
MULVER_REGISTER_COMPONENT(IDPrintScript)
MULVER_REGISTER_COMPONENT(KVOGameCenterBtn)
MULVER_REGISTER_COMPONENT(TulvoGameCenterButton)

void KVOVersionScript::onCreated() {
    tvVersion = object().get<platform::Label>();
    if (auto* label = tvVersion.get()) label->setText("");
}

void KVOVersionScript::onStarted() {
    if (!KVOWidgetHooks::current()) return;
    if (auto* label = tvVersion.get()) label->setText(std::string("v") + MULVER_VERSION);
}

void IDPrintScript::showId() {
    tvVersion = object().get<platform::Label>();
    auto* game = KVOWidgetHooks::current();
    if (auto* label = tvVersion.get()) label->setText("ID " + (game ? game->uniqueId() : std::string()));
}

void KVOGameCenterBtn::describe(platform::Describe<KVOGameCenterBtn>& d) {
    d.field("lState", &KVOGameCenterBtn::lState).handler("onClickedButton", &KVOGameCenterBtn::onClickedButton);
}

void KVOGameCenterBtn::customUpdate() {
    if (auto* label = lState.get()) label->setText("Disconnected");
}

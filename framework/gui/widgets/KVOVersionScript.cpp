/*
 * Blanks the label on its own object at creation and writes the version at start, but only while
 * widget hooks are installed.
 */
#include "framework/gui/widgets/KVOVersionScript.h"

#include "framework/gui/widgets/KVOWidgetHooks.h"

MULVER_REGISTER_COMPONENT(KVOVersionScript)
MULVER_REGISTER_COMPONENT(TulvoVersionScript)

void KVOVersionScript::onCreated() {
    tvVersion = object().get<platform::Label>();
    if (auto* label = tvVersion.get()) label->setText("");
}

void KVOVersionScript::onStarted() {
    if (!KVOWidgetHooks::current()) return;
    if (auto* label = tvVersion.get()) label->setText(std::string("v") + MULVER_VERSION);
}

/*
 * Fills a label with localized text and then has the subclass format it. It works on `tvLabel`,
 * not the base's `labelText`, and the start step refreshes it even without a font manager.
 */
#include "framework/gui/widgets/KVOLabelFormatScript.h"

#include "framework/localization/KVOFontMgr.h"
#include "framework/localization/KVOLoc.h"

MULVER_REGISTER_COMPONENT(KVOLabelFormatScript)

void KVOLabelFormatScript::onCreated() {
    tvLabel = object().get<platform::Label>();
    if (auto* fonts = KVOFontMgr::mgr()) {
        if (auto* label = tvLabel.get()) fonts->addLabel(*label);
        refreshText();
    }
}

void KVOLabelFormatScript::refreshText() {
    if (auto* label = tvLabel.get(); label && !localizeKey.empty()) label->setText(KVOLoc::Get(localizeKey));
    // New text has lost its formatting, so the flag must fall before `formatLabel`, which would
    // otherwise return early.
    wasFormatted = false;
    formatLabel();
}

void KVOLabelFormatScript::formatLabel() {
    if (wasFormatted) return;
    if (auto* label = tvLabel.get()) {
        formatLabelAs(*label);
        wasFormatted = true;
    }
}

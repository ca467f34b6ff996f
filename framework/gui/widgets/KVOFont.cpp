#include "framework/gui/widgets/KVOFont.h"

#include "framework/localization/KVOFontMgr.h"
#include "framework/localization/KVOLoc.h"

MULVER_REGISTER_COMPONENT(KVOFont)
MULVER_REGISTER_COMPONENT(TulvoFont)
MULVER_REGISTER_COMPONENT(KVOLabelFormatScript)

void KVOFont::describe(platform::Describe<KVOFont>& d) { d.field("localizeKey", &KVOFont::localizeKey); }

void KVOFont::onCreated() {
    auto* fonts = KVOFontMgr::mgr();
    if (!fonts) return;
    labelText = object().get<platform::Label>();
    if (auto* label = labelText.get()) fonts->addLabel(*label);
    refreshText();
    // The start step puts the text in once more.
    wasInitialized = false;
}

void KVOFont::refreshText() {
    auto* label = labelText.get();
    if (!label || wasInitialized || localizeKey.empty()) return;
    wasInitialized = true;
    label->setText(KVOLocalization::Get(localizeKey));
}

void KVOLabelFormatScript::onCreated() {
    tvLabel = object().get<platform::Label>();
    if (auto* fonts = KVOFontMgr::mgr()) {
        if (auto* label = tvLabel.get()) fonts->addLabel(*label);
        refreshText();
    }
}

void KVOLabelFormatScript::refreshText() {
    if (auto* label = tvLabel.get(); label && !localizeKey.empty()) label->setText(KVOLoc::Get(localizeKey));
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

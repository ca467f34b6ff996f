/*
 * Registers the object's label with the font manager and writes the localized text into it.
 * `wasInitialized` lets `refreshText` write once, until `setNeedRefresh` clears it.
 */
#include "framework/gui/widgets/KVOFont.h"

#include "framework/localization/KVOFontMgr.h"
#include "framework/localization/KVOLocalization.h"

MULVER_REGISTER_COMPONENT(KVOFont)
MULVER_REGISTER_COMPONENT(TulvoFont)

void KVOFont::describe(platform::Describe<KVOFont>& d) { d.field("localizeKey", &KVOFont::localizeKey); }

void KVOFont::onCreated() {
    auto* fonts = KVOFontMgr::mgr();
    // Returning before the label is taken also makes the later start step do nothing.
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

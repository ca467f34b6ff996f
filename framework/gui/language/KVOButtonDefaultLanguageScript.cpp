/*
 * Keeps a label and a flag in line with the configured language. onCreated sets the refresh rate
 * and fills both at once; customUpdate then repeats initButton, which does its work only when the
 * language differs from prevStr.
 */
#include "framework/gui/language/KVOButtonDefaultLanguageScript.h"

#include "framework/gui/language/LanguageChoice.h"
#include "framework/gui/widgets/KVOWidgetHooks.h"
#include "framework/logging/KVOLogController.h"

#include <stdexcept>

MULVER_REGISTER_COMPONENT(KVOButtonDefaultLanguageScript)
MULVER_REGISTER_COMPONENT(TulvoShowDefaultLanguageScript)

void KVOButtonDefaultLanguageScript::describe(platform::Describe<KVOButtonDefaultLanguageScript>& d) {
    d.field("icoFlag", &KVOButtonDefaultLanguageScript::icoFlag)
        .field("tvText", &KVOButtonDefaultLanguageScript::tvText)
        .field("flagSprites", &KVOButtonDefaultLanguageScript::flagSprites);
}

void KVOButtonDefaultLanguageScript::onCreated() {
    updateNumberPerSecond = 4;
    initButton();
}

void KVOButtonDefaultLanguageScript::customUpdate() {
    if (isActiveAndEnabled()) initButton();
}

std::optional<platform::SpriteName> KVOButtonDefaultLanguageScript::findFlagForName(const std::string& code) const {
    return findFlag(flagSprites, code);
}

void KVOButtonDefaultLanguageScript::initButton() {
    auto* game = KVOWidgetHooks::current();
    if (!game) return;
    const std::string language = game->language();
    if (prevStr == language) return;
    const auto entry = languageEntry(language);
    // Set outside the try block, so a missing flag does not cost the language its name. A language
    // without an entry leaves the label's text alone.
    if (auto* label = tvText.get(); label && entry) label->setText((*entry)[0]);
    try {
        if (!entry) {
            if (auto* flag = icoFlag.get()) flag->setSprite("");
        } else {
            const auto found = findFlagForName((*entry)[1]);
            // Thrown only to reach the catch below, which logs it; the flag shown before stays.
            if (!found) throw std::out_of_range("no flag sprites");
            if (auto* flag = icoFlag.get()) flag->setSprite(found->name);
        }
    } catch (...) { KVOLogController::logexc(std::current_exception(), std::nullopt); }
    // Stored after a failure as well, so a missing flag is logged once per language change and not
    // at each refresh.
    prevStr = language;
}

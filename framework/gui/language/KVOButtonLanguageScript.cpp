/*
 * Fills one row with a language's name and wires its button. createAsLang stores the language and
 * the delegate, then initButton sets the label and the click handler; a click hands both stored
 * values to storeAndTellLanguage.
 */
#include "framework/gui/language/KVOButtonLanguageScript.h"

#include "framework/gui/language/KVOLanguagePanel.h"
#include "framework/gui/language/LanguageChoice.h"
#include "platform/ui/Button.h"

MULVER_REGISTER_COMPONENT(KVOButtonLanguageScript)

KVOButtonLanguageScript::KVOButtonLanguageScript() {
    // Marks the row as bound to nothing until createAsLang gives it a position.
    btnID = spare;
    positionID = spare;
}

void KVOButtonLanguageScript::describe(platform::Describe<KVOButtonLanguageScript>& d) {
    d.field("tvText", &KVOButtonLanguageScript::tvText)
        .field("languageID", &KVOButtonLanguageScript::languageID)
        .handler("onChangeLanguage", &KVOButtonLanguageScript::onChangeLanguage);
}

void KVOButtonLanguageScript::createAsLang(const std::string& langId, int position,
                                           IChooseLanguageInterface* delegateLang, KVOLanguagePanel* notifyParent) {
    // Has to be stored before initButton, which looks the name up by it.
    languageID = langId;
    btnID = position;
    delLang = delegateLang;
    parentLang = notifyParent;
    initButton();
}

void KVOButtonLanguageScript::initButton() {
    if (auto* label = tvText.get())
        if (const auto entry = languageEntry(languageID)) label->setText((*entry)[0]);
    // The handler is found by name, so this string must match the one in describe.
    if (auto* button = object().get<platform::Button>())
        button->onClick.addHandler(*this, *classInfo().findHandler("onChangeLanguage"));
}

void KVOButtonLanguageScript::onChangeLanguage() { storeAndTellLanguage(languageID, delLang); }

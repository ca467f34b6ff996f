/*
 * Fills a start-up language button and wires its click. createAsLang does the whole set-up in one
 * call, and a click passes the stored language and delegate to storeAndTellLanguage.
 */
#include "framework/gui/language/KVOButtonSmallLanguageScript.h"

#include "framework/gui/language/KVOSmallLanguagePanelActions.h"
#include "framework/gui/language/LanguageChoice.h"
#include "platform/ui/Button.h"

MULVER_REGISTER_COMPONENT(KVOButtonSmallLanguageScript)
MULVER_REGISTER_COMPONENT(TulvoBtnStartLanguageScript)
MULVER_REGISTER_COMPONENT(MulverStartDel)

void KVOButtonSmallLanguageScript::describe(platform::Describe<KVOButtonSmallLanguageScript>& d) {
    d.field("lLangName", &KVOButtonSmallLanguageScript::lLangName)
        .field("languageID", &KVOButtonSmallLanguageScript::languageID)
        .handler("onChangeLanguage", &KVOButtonSmallLanguageScript::onChangeLanguage);
}

void KVOButtonSmallLanguageScript::createAsLang(IChooseLanguageInterface* delegateLang, const std::string& langId,
                                                int) {
    // A plain pointer that is used again at each click, so the delegate has to outlive the
    // button's use.
    delLang = delegateLang;
    languageID = langId;
    if (auto* label = lLangName.get()) {
        const auto entry = languageEntry(langId);
        // Only the label falls back; languageID keeps the given id, and a click still passes it
        // on.
        label->setText(entry ? (*entry)[0] : "Unknown");
    }
    if (auto* button = object().get<platform::Button>())
        button->onClick.addHandler(*this, *classInfo().findHandler("onChangeLanguage"));
}

void KVOButtonSmallLanguageScript::onChangeLanguage() { storeAndTellLanguage(languageID, delLang); }

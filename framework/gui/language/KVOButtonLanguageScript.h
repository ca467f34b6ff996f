#pragma once

#include "framework/gui/KVOButtonBaseScript.h"
#include "framework/gui/language/IChooseLanguageInterface.h"
#include "platform/ui/Label.h"

#include <string>

class KVOLanguagePanel;

/// A row of the language dialog: shows one language's own name and chooses it.
class KVOButtonLanguageScript : public KVOButtonBaseScript {
    MULVER_COMPONENT(KVOButtonLanguageScript, KVOButtonBaseScript)
public:
    KVOButtonLanguageScript();

    platform::Ref<platform::Label> tvText;
    std::string languageID = "English";
    IChooseLanguageInterface* delLang = nullptr;
    platform::Ref<KVOLanguagePanel> parentLang;

    static void describe(platform::Describe<KVOButtonLanguageScript>& d);

    void createAsLang(const std::string& langId, int position, IChooseLanguageInterface* delegateLang,
                      KVOLanguagePanel* notifyParent);
    /// Shows the language's own name (a language the dictionary lacks keeps the template's text) and chooses it
    /// on a click of the button on the same object.
    void initButton() override;
    void onSetFlag(const std::string&) {}
    /// The click: stores the language, then tells the owner.
    virtual void onChangeLanguage();
};

#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "framework/gui/language/IChooseLanguageInterface.h"
#include "platform/ui/Label.h"

#include <string>

class KVOSmallLanguagePanelActions;

/// A button of the start-up language panel: shows one language's own name and chooses it.
class KVOButtonSmallLanguageScript : public KVOBehaviour {
    MULVER_COMPONENT(KVOButtonSmallLanguageScript, KVOBehaviour)
public:
    platform::Ref<platform::Label> lLangName;
    std::string languageID = "English";
    IChooseLanguageInterface* delLang = nullptr;
    platform::Ref<KVOSmallLanguagePanelActions> parentActions;

    static void describe(platform::Describe<KVOButtonSmallLanguageScript>& d);

    /// Shows the language ("Unknown" for one the dictionary lacks) and chooses it on a click of the button on
    /// the same object.
    void createAsLang(IChooseLanguageInterface* delegateLang, const std::string& langId, int posID);
    /// The click: stores the language, then tells the owner.
    virtual void onChangeLanguage();
};

class TulvoBtnStartLanguageScript : public KVOButtonSmallLanguageScript {
    MULVER_COMPONENT(TulvoBtnStartLanguageScript, KVOButtonSmallLanguageScript)
};

/// The game's start-up language button, placed in the logo popup. The configuration it stores the language in
/// is reached through the game's hooks, as for every language button.
class MulverStartDel : public TulvoBtnStartLanguageScript {
    MULVER_COMPONENT(MulverStartDel, TulvoBtnStartLanguageScript)
};

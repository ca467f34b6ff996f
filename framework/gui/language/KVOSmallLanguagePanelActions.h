#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"
#include "framework/gui/language/IChooseLanguageInterface.h"
#include "platform/ui/Grid.h"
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

/// The start-up language panel: one button per language of the text table, made at the first show.
class KVOSmallLanguagePanelActions : public KVOGuiPanelInterface {
    MULVER_COMPONENT(KVOSmallLanguagePanelActions, KVOGuiPanelInterface)
public:
    KVOSmallLanguagePanelActions();

    /// The template button inside the panel.
    platform::Ref<KVOButtonSmallLanguageScript> oneButtonLang;
    platform::Ref<platform::Grid> gridLangs;
    /// Told about a choice; set before the first show, as the buttons keep the one set then.
    IChooseLanguageInterface* langDelegate = nullptr;
    bool wasCreated = false;

    static void describe(platform::Describe<KVOSmallLanguagePanelActions>& d);

    KVOGuiPanelInterface* onShow() override;
    std::string findFlagForName(const std::string&) const { return {}; }

private:
    void createButtons();
};

class TulvoStartLanguagePanel : public KVOSmallLanguagePanelActions {
    MULVER_COMPONENT(TulvoStartLanguagePanel, KVOSmallLanguagePanelActions)
};

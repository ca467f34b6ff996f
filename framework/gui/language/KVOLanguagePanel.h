#pragma once

#include "framework/gui/KVOButtonBaseScript.h"
#include "framework/gui/KVOGuiPanelInterface.h"
#include "framework/gui/language/IChooseLanguageInterface.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"

#include <optional>
#include <string>
#include <vector>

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

/// The language dialog: one row per language of the text table, made when its view is first built. A
/// subclass closes it in `onChoosedNewLanguage`.
class KVOLanguagePanel : public KVOGuiPanelInterface, public IChooseLanguageInterface {
    MULVER_COMPONENT(KVOLanguagePanel, KVOGuiPanelInterface)
public:
    KVOLanguagePanel();

    platform::Ref<KVOButtonLanguageScript> oneButtonLang;
    platform::Ref<platform::Grid> gridLangs;
    std::vector<platform::SpriteName> flagSprites;

    static void describe(platform::Describe<KVOLanguagePanel>& d);

    void onChoosedLanguage(const std::string& newLangID) override { onChoosedNewLanguage(newLangID); }
    virtual void onChoosedNewLanguage(const std::string& /*newLangID*/) {}
    void onAwake(KVOData* data) override;

    std::optional<platform::SpriteName> findFlagForName(const std::string& code) const;
    /// None for a position without a flag.
    std::optional<platform::SpriteName> getFlagFor(int pos) const;

private:
    void createButtons();
};

#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"
#include "framework/gui/language/IChooseLanguageInterface.h"
#include "framework/gui/language/KVOButtonLanguageScript.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/ui/Grid.h"

#include <optional>
#include <string>
#include <vector>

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

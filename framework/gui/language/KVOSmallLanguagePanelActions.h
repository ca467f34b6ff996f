#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"
#include "framework/gui/language/IChooseLanguageInterface.h"
#include "framework/gui/language/KVOButtonSmallLanguageScript.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"

#include <string>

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

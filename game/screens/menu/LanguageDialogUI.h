#pragma once

#include "framework/gui/language/KVOLanguagePanel.h"

/// The settings' language dialog: a chosen language is stored, the texts switch to it and the settings come
/// back. Made anew at every opening and destroyed when it closes.
class LanguageDialogUI : public KVOLanguagePanel {
    MULVER_COMPONENT(LanguageDialogUI, KVOLanguagePanel)
public:
    /// A dialog template, found by its name in the facade's template list.
    static constexpr const char* TEMPLATE_PATH = "NEWUI/LanguageDialogUI";

    static LanguageDialogUI* showLanguageDialog();
    /// The language becomes the configuration's and the table's, the labels refresh and the configuration is saved.
    static void applyLanguage(const std::string& language);

    void onChoosedNewLanguage(const std::string& newLangID) override;
};

/*
 * Opens the language dialog and applies the language picked in it. The choice goes through
 * applyLanguage, which logs a standard exception instead of passing it on, so the dialog closes
 * either way.
 */
#include "game/screens/menu/LanguageDialogUI.h"

#include "framework/gui/KVODialog.h"
#include "framework/logging/KVOLogController.h"
#include "game/state/Config.h"
#include "game/state/RuvOruz.h"

#include <exception>

MULVER_REGISTER_COMPONENT(LanguageDialogUI)

LanguageDialogUI* LanguageDialogUI::showLanguageDialog() {
    auto* dialog = KVODialog::CreateViewAsDialog<LanguageDialogUI>(TEMPLATE_PATH);
    if (!dialog) return nullptr;
    dialog->destroyOnHide = true;
    dialog->onShow();
    return dialog;
}

void LanguageDialogUI::applyLanguage(const std::string& language) {
    try {
        RuvOruz* game = RuvOruz::get();
        Config* config = RuvOruz::cf();
        if (!game || !config) return;
        config->language = language;
        // loadLanguage takes no argument, so the configuration must hold the new language first.
        // If it throws, the save below is skipped.
        game->loadLanguage();
        game->saveConfig();
    } catch (const std::exception& error) { KVOLogController::loge(std::string("updateLanguage: ") + error.what()); }
}

void LanguageDialogUI::onChoosedNewLanguage(const std::string& newLangID) {
    applyLanguage(newLangID);
    onClickClose();
}

/*
 * Fills the dialog by cloning a template row once per language and giving each copy its language,
 * its index and this panel as the one to tell. A choice told to the panel arrives at
 * `onChoosedLanguage`, which passes it to the subclass hook. The flag lookups read `flagSprites`
 * by code or by position and do not need the rows.
 */
#include "framework/gui/language/KVOLanguagePanel.h"

#include "framework/gui/language/LanguageChoice.h"
#include "framework/localization/KVOLocalization.h"
#include "framework/logging/KVOLogController.h"
#include "platform/scene/Clone.h"

MULVER_REGISTER_COMPONENT(KVOLanguagePanel)

KVOLanguagePanel::KVOLanguagePanel() {
    removeDelegatesOnHide = true;
    kvoGUIPanelId = -1;
}

void KVOLanguagePanel::describe(platform::Describe<KVOLanguagePanel>& d) {
    d.field("oneButtonLang", &KVOLanguagePanel::oneButtonLang)
        .field("gridLangs", &KVOLanguagePanel::gridLangs)
        .field("flagSprites", &KVOLanguagePanel::flagSprites);
}

void KVOLanguagePanel::onAwake(KVOData*) { createButtons(); }

void KVOLanguagePanel::createButtons() {
    auto* templateRow = oneButtonLang.get();
    if (!templateRow) return;
    auto* grid = gridLangs.get();
    const auto languages = KVOLocalization::languages();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        auto& copy = platform::clone(templateRow->object(), grid ? &grid->object() : &templateRow->object());
        copy.setName(languages[i]);
        // A row whose set-up throws is logged and the loop goes on, so the other languages still
        // get their rows.
        try {
            if (auto* row = copy.get<KVOButtonLanguageScript>()) {
                row->languageID = languages[i];
                row->delLang = this;
                row->parentLang = this;
                row->btnID = int(i);
                row->initButton();
            }
        } catch (...) { KVOLogController::logexc(std::current_exception(), std::nullopt); }
        copy.setLocalScale({1, 1});
        copy.setActive(true);
    }
    templateRow->object().setActive(false);
    if (grid) {
        // This order goes by object name, which is why each copy was named after its language.
        grid->sorting = platform::GridSorting::Alphabetic;
        grid->setEnabled(true);
        grid->reposition();
    }
}

std::optional<platform::SpriteName> KVOLanguagePanel::findFlagForName(const std::string& code) const {
    return findFlag(flagSprites, code);
}

std::optional<platform::SpriteName> KVOLanguagePanel::getFlagFor(int pos) const {
    // With three flags, positions 0 to 2 give a flag, while -1 and 3 give none.
    if (pos < 0 || std::size_t(pos) >= flagSprites.size()) return std::nullopt;
    return flagSprites[std::size_t(pos)];
}

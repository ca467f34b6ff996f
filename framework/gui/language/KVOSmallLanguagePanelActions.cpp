/*
 * Clones a template button for each language just before the panel is shown, then hides the
 * template and lets the grid lay the copies out. Each button is handed the delegate directly, so a
 * choice does not pass through a method of this panel. `wasCreated` keeps later shows from adding
 * a second set.
 */
#include "framework/gui/language/KVOSmallLanguagePanelActions.h"

#include "framework/localization/KVOLocalization.h"
#include "platform/scene/Clone.h"
#include "platform/ui/Button.h"

MULVER_REGISTER_COMPONENT(KVOSmallLanguagePanelActions)
MULVER_REGISTER_COMPONENT(TulvoStartLanguagePanel)

KVOSmallLanguagePanelActions::KVOSmallLanguagePanelActions() {
    removeDelegatesOnHide = true;
    kvoGUIPanelId = -1;
}

void KVOSmallLanguagePanelActions::describe(platform::Describe<KVOSmallLanguagePanelActions>& d) {
    d.field("oneButtonLang", &KVOSmallLanguagePanelActions::oneButtonLang)
        .field("gridLangs", &KVOSmallLanguagePanelActions::gridLangs);
}

KVOGuiPanelInterface* KVOSmallLanguagePanelActions::onShow() {
    createButtons();
    return KVOGuiPanelInterface::onShow();
}

void KVOSmallLanguagePanelActions::createButtons() {
    auto* templateButton = oneButtonLang.get();
    // Without a template the flag stays false, so a later show tries again.
    if (wasCreated || !templateButton) return;
    auto* grid = gridLangs.get();
    const auto& languages = KVOLocalization::languages();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        auto& copy = platform::clone(templateButton->object(), grid ? &grid->object() : &templateButton->object());
        // Named by language, so that the grid's alphabetical order means something.
        copy.setName(languages[i]);
        if (auto* button = copy.get<KVOButtonSmallLanguageScript>()) {
            button->parentActions = this;
            button->createAsLang(langDelegate, languages[i], int(i));
        }
        copy.setLocalScale({1, 1});
        // Set inside the loop, so an empty language list does not count as created and the next
        // show reads the list again.
        wasCreated = true;
        copy.setActive(true);
    }
    templateButton->object().setActive(false);
    if (grid) {
        grid->sorting = platform::GridSorting::Alphabetic;
        grid->setEnabled(true);
        grid->reposition();
    }
}

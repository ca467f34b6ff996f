/*
 * Routes the settings buttons to sub-screens, links and purchases. The language and about screens
 * replace the settings: the menu panels are hidden, the screen opens and backToSettings arranges
 * the return through its delegate. The rating panel opens without that step, and the link buttons
 * pass through MenuLinks. Purchases go to the facade, and the answer to removing ads refreshes
 * this panel if it still exists.
 */
#include "game/screens/menu/SettingsPanelActions.h"

#include "framework/facade/KVO.h"
#include "framework/localization/KVOLoc.h"
#include "game/screens/menu/AboutMenuActions.h"
#include "game/screens/menu/LanguageDialogUI.h"
#include "game/screens/menu/MainMenuSC.h"
#include "game/screens/menu/MenuLinks.h"
#include "game/screens/menu/RateGamePanelActions.h"
#include "game/state/RuvOruz.h"
#include "platform/ui/Button.h"
#include "services/game_services/KVOGame.h"

MULVER_REGISTER_COMPONENT(SettingsPanelActions)

namespace {

/// Shows the settings again after one of their sub-screens answered.
void backToSettings(KVOGuiPanelInterface* panel) {
    // By now the callers have hidden the menu panels, so a screen that could not be made must
    // bring the settings back at once, or the player would face an empty screen.
    if (!panel) {
        if (SettingsPanelActions* settings = SettingsPanelActions::create()) settings->onShow();
        return;
    }
    // Any answer brings the settings back, whichever button gave it. The panel is looked up again
    // when the answer comes, so no pointer to it is held meanwhile.
    panel->setDelegate([](int, KVODialogButtonType) {
        if (SettingsPanelActions* settings = SettingsPanelActions::create()) settings->onShow();
    });
}

} // namespace

void SettingsPanelActions::describe(platform::Describe<SettingsPanelActions>& d) {
    d.handler("onClickedLanguage", &SettingsPanelActions::onClickedLanguage)
        .handler("onClickedAbout", &SettingsPanelActions::onClickedAbout)
        .handler("onClickedRate", &SettingsPanelActions::onClickedRate)
        .handler("onClickedLikeUsOnFB", &SettingsPanelActions::onClickedLikeUsOnFB)
        .handler("onClickedFAQ", &SettingsPanelActions::onClickedFAQ)
        .handler("onClickedFeedback", &SettingsPanelActions::onClickedFeedback)
        .handler("onClickedRestorePurchase", &SettingsPanelActions::onClickedRestorePurchase)
        .handler("onClickedRemoveAds", &SettingsPanelActions::onClickedRemoveAds)
        .handler("onClickedShare", &SettingsPanelActions::onClickedShare)
        .handler("onClickedExportSaves", &SettingsPanelActions::onClickedExportSaves);
}

SettingsPanelActions::SettingsPanelActions() {
    // Its sub-dialogs hide it and show it again: it keeps its object and its answer to the main menu.
    destroyOnHide = false;
    // The opener sets the delegate once. Were it dropped when a sub-screen hides the settings,
    // closing them later would no longer lead back to the main menu.
    removeDelegatesOnHide = false;
}

SettingsPanelActions* SettingsPanelActions::create() {
    return KVOGuiPanelInterface::create<SettingsPanelActions>("NEWUI/SettingsPanelActions", "SettingsPanelActions");
}

void SettingsPanelActions::onShowUpdate() {
    // Runs at each show and again after a purchase answer, so buttons with the share tag are
    // switched off each time the panel is refreshed.
    for (auto* button : object().getAllInChildren<platform::Button>(true))
        if (button->object().tag() == SHARE_TAG) button->object().setActive(false);
    if (RuvOruz* game = RuvOruz::get()) game->checkGifts();
    KVO::checkInternetConnection();
}

void SettingsPanelActions::onClickedLanguage() {
    MainMenuSC::hideAllMenuUI();
    // showLanguageDialog has already shown the dialog when it returns, so the delegate is attached
    // to an open dialog. Hiding the menu has to come before this, or the sweep could close the
    // dialog as well.
    backToSettings(LanguageDialogUI::showLanguageDialog());
}

void SettingsPanelActions::onClickedAbout() {
    MainMenuSC::hideAllMenuUI();
    AboutMenuActions* about = AboutMenuActions::create();
    // Unlike the language dialog, this panel is not shown by its creation, so the delegate goes on
    // first and onShow follows. backToSettings also handles null, which is why the test comes
    // after it.
    backToSettings(about);
    if (about) about->onShow();
}

void SettingsPanelActions::onClickedRate() {
    // The settings are not hidden here, so no return has to be arranged.
    if (RateGamePanelActions* rate = RateGamePanelActions::create()) rate->onShow();
}

void SettingsPanelActions::onClickedLikeUsOnFB() { MenuLinks::likeUs(); }

void SettingsPanelActions::onClickedFAQ() { MenuLinks::open(MenuLinks::FAQ); }

void SettingsPanelActions::onClickedFeedback() { MenuLinks::open(MenuLinks::CONTACT); }

void SettingsPanelActions::onClickedRestorePurchase() {
    if (KVO* facade = KVO::instance()) facade->restorePurchase();
}

void SettingsPanelActions::onClickedRemoveAds() {
    KVO* facade = KVO::instance();
    if (!facade) return;
    // The purchase may be answered after the panel is gone, so the callback holds a reference and
    // tests it instead of capturing this.
    platform::Ref<SettingsPanelActions> self(this);
    facade->onPurchaseItem(KVOGame::IAP_REMOVE_ADS(), [self](bool) {
        // The refresh is the same for success and failure; the result itself is not used here.
        if (self) self->onShowUpdate();
    });
}

void SettingsPanelActions::onClickedShare() {
    // Sharing is a stub in this build; the text is what a share would carry.
    (void)KVOLoc::Get("shared_menu_message");
}

/*
 * Shows the player panel and keeps track of its tab across visits. Closing it or leaving for the
 * diamond shop stores the open tab in prevState, from which onShowUpdate picks the tab to reopen.
 * A claimable mission takes precedence when the panel is shown.
 */
#include "game/screens/shops/UserPanelActions.h"

#include "game/screens/shops/MissionsButtonScript.h"
#include "game/screens/shops/PanelMyShoopsActions.h"
#include "game/screens/shops/ShopsGame.h"
#include "game/state/RuvOruz.h"
#include "services/ads/AdsPlacements.h"

#include <utility>

MULVER_REGISTER_COMPONENT(UserPanelActions)

namespace {

constexpr int MISSIONS = 40;

} // namespace

void UserPanelActions::describe(platform::Describe<UserPanelActions>& d) {
    d.handler("onOpenDiamondShop", &UserPanelActions::onOpenDiamondShop);
}

UserPanelActions* UserPanelActions::create() {
    return KVOGuiPanelInterface::create<UserPanelActions>("NEWUI/UserPanelActions", "UserPanelActions");
}

void UserPanelActions::onAwake(KVOData*) { PanelMyShoopsActions::buildEveryTab(*this); }

void UserPanelActions::onShowUpdate() { openTab(PanelMyShoopsActions::reopenedTab(prevState)); }

KVOGuiPanelInterface* UserPanelActions::onShow() {
    TulvoPanel::onShow();
    // One claimable mission is enough, so the search over types 0 to 39 stops at the first.
    for (int type = 0; type < MISSIONS; ++type)
        if (MissionsButtonScript::canCloseTaskChecker(nullptr, missionOf(type))) {
            openTab(MISSIONS_TAB);
            break;
        }
    return this;
}

void UserPanelActions::onClickClose() {
    prevState = getOpenedTab();
    TulvoPanel::onClickClose();
}

void UserPanelActions::onOpenDiamondShop() {
    prevState = getOpenedTab();
    // Copied before hiding so that the opener's callbacks survive the detour; on return they are
    // put back only where the panel has none.
    auto opener = delegateDialog;
    auto openerWithReturn = delegateReturnDialog;
    onHide();
    platform::Ref<UserPanelActions> self = this;
    ShopsGame::get().showDiamondShop([self, opener, openerWithReturn](int, KVODialogButtonType) {
        auto* panel = self.get();
        if (!panel) return;
        panel->onShow();
        if (!panel->delegateDialog) panel->delegateDialog = opener;
        if (!panel->delegateReturnDialog) panel->delegateReturnDialog = openerWithReturn;
    });
}

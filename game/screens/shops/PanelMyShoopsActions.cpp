#include "game/screens/shops/PanelMyShoopsActions.h"

#include "game/screens/shops/MissionsActions.h"
#include "game/screens/shops/ShopsGame.h"
#include "game/state/RuvOruz.h"
#include "services/ads/AdsPlacements.h"

#include <utility>

MULVER_REGISTER_COMPONENT(PanelMyShoopsActions)
MULVER_REGISTER_COMPONENT(UserPanelActions)

namespace {

constexpr int MISSIONS = 40;

/// Every view shows once, which runs its one-time set-up and first refresh.
void buildEveryTab(KVOGuiPanelInterface& panel, int tabs) {
    for (int tab = 0; tab < tabs; ++tab) panel.openTab(tab);
}

/// The remembered tab, or the first when it is not one of the tabs.
int reopenedTab(int& prevState, int tabs) {
    if (prevState < 0 || prevState >= tabs) prevState = 0;
    return prevState;
}

} // namespace

PanelMyShoopsActions* PanelMyShoopsActions::create() {
    return KVOGuiPanelInterface::create<PanelMyShoopsActions>("NEWUI/PanelMyShoopsActions", "PanelMyShoopsActions");
}

void PanelMyShoopsActions::onAwake(KVOData*) { buildEveryTab(*this, TABS); }

void PanelMyShoopsActions::onShowUpdate() { openTab(reopenedTab(prevState, TABS)); }

void PanelMyShoopsActions::onClickClose() {
    prevState = getOpenedTab();
    RuvOruz* game = RuvOruz::get();
    if (!game) {
        TulvoPanel::onClickClose();
        return;
    }
    platform::Ref<PanelMyShoopsActions> self = this;
    game->onShowInterstitialAds(
        [self] {
            if (auto* panel = self.get()) panel->TulvoPanel::onClickClose();
        },
        AdsPlacements::InterstitialAds_Shop);
}

void UserPanelActions::describe(platform::Describe<UserPanelActions>& d) {
    d.handler("onOpenDiamondShop", &UserPanelActions::onOpenDiamondShop);
}

UserPanelActions* UserPanelActions::create() {
    return KVOGuiPanelInterface::create<UserPanelActions>("NEWUI/UserPanelActions", "UserPanelActions");
}

void UserPanelActions::onAwake(KVOData*) { buildEveryTab(*this, PanelMyShoopsActions::TABS); }

void UserPanelActions::onShowUpdate() { openTab(reopenedTab(prevState, PanelMyShoopsActions::TABS)); }

KVOGuiPanelInterface* UserPanelActions::onShow() {
    TulvoPanel::onShow();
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

// The hide drops the panel's callbacks; the opener's close callback (which resumes the game) is carried over
// the diamond shop and given back, so that closing the panel later still resumes.
void UserPanelActions::onOpenDiamondShop() {
    prevState = getOpenedTab();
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

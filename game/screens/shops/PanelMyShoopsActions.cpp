#include "game/screens/shops/PanelMyShoopsActions.h"

#include "game/screens/shops/MissionsActions.h"
#include "game/screens/shops/ShopsGame.h"
#include "game/state/RuvOruz.h"
#include "services/ads/AdsPlacements.h"

#include <utility>

MULVER_REGISTER_COMPONENT(PanelMyShoopsActions)

void PanelMyShoopsActions::buildEveryTab(KVOGuiPanelInterface& panel) {
    for (int tab = 0; tab < TABS; ++tab) panel.openTab(tab);
}

int PanelMyShoopsActions::reopenedTab(int& prevState) {
    if (prevState < 0 || prevState >= TABS) prevState = 0;
    return prevState;
}

PanelMyShoopsActions* PanelMyShoopsActions::create() {
    return KVOGuiPanelInterface::create<PanelMyShoopsActions>("NEWUI/PanelMyShoopsActions", "PanelMyShoopsActions");
}

void PanelMyShoopsActions::onAwake(KVOData*) { buildEveryTab(*this); }

void PanelMyShoopsActions::onShowUpdate() { openTab(reopenedTab(prevState)); }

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

// The hide drops the panel's callbacks; the opener's close callback (which resumes the game) is carried over
// the diamond shop and given back, so that closing the panel later still resumes.

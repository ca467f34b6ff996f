/*
 * Lets the player choose what the HUD compass points at. Both choices pass a compass type to the
 * HUD and then close the panel, which keeps no state of its own; the info button only opens a
 * hint.
 */
#include "game/screens/dialogs/PlayerCompasPanelActions.h"

#include "game/screens/hud/GameActions.h"
#include "game/screens/hud/GameScreenServices.h"

MULVER_REGISTER_COMPONENT(PlayerCompasPanelActions)

void PlayerCompasPanelActions::describe(platform::Describe<PlayerCompasPanelActions>& d) {
    d.handler("enableNearestBaseCompas", &PlayerCompasPanelActions::enableNearestBaseCompas)
        .handler("enableBaseToBuildCompas", &PlayerCompasPanelActions::enableBaseToBuildCompas)
        .handler("onClickedInfo", &PlayerCompasPanelActions::onClickedInfo);
}

PlayerCompasPanelActions* PlayerCompasPanelActions::create() {
    return KVOGuiPanelInterface::create<PlayerCompasPanelActions>("NEWUI/PlayerCompasPanelActions",
                                                                  "PlayerCompasPanelActions");
}

void PlayerCompasPanelActions::enableNearestBaseCompas() {
    // Without a HUD no compass is started, but the panel still closes.
    if (auto* hud = GameActions::find()) hud->enableCompasAnim(CompasType::compasNearBuildedBaseType);
    onClickClose();
}

void PlayerCompasPanelActions::enableBaseToBuildCompas() {
    if (auto* hud = GameActions::find()) hud->enableCompasAnim(CompasType::compasBuildBaseType);
    onClickClose();
}

void PlayerCompasPanelActions::onClickedInfo() {
    // The panel is not closed here, so the player can still choose after reading the hint.
    GameScreenServices::get().showInfo("info_compas_hint", "info_compas_title", "hud/icon_compass");
}

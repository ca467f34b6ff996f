/*
 * Fills a grid with a row for each teleport target and takes one teleport from the slot when a row
 * reports a choice. Rows are created once, in onAwake, for both stations and every base position
 * in the slot, and OnUpdateButton later hides those whose base is not built. A row's position and
 * its base id differ by STATION_ROWS: position 0 is id -2, a station, and position 2 is base 0.
 */
#include "game/screens/dialogs/TeleportToBaseActions.h"

#include "framework/logging/KVOConst.h"
#include "framework/utils/KVOUtils.h"
#include "game/screens/dialogs/ButtonTeleportToBaseScript.h"
#include "game/screens/hud/GameScreenServices.h"
#include "game/screens/hud/SlotValues.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "platform/ui/ScrollView.h"

#include <string>

MULVER_REGISTER_COMPONENT(TeleportToBaseActions)

namespace {

/// Whether base `index` of the slot is built; an index the slot does not know is not.
bool isBuilt(int index) {
    auto* save = RuvOruz::game();
    return save && slotFlag(save->activeBaseBuilded, index);
}

} // namespace

void TeleportToBaseActions::describe(platform::Describe<TeleportToBaseActions>& d) {
    d.field("scrollView", &TeleportToBaseActions::scrollView);
    d.handler("onClickedInfo", &TeleportToBaseActions::onClickedInfo);
}

TeleportToBaseActions* TeleportToBaseActions::create() {
    return KVOGuiPanelInterface::create<TeleportToBaseActions>("NEWUI/TeleportToBaseActions", "TeleportToBaseActions");
}

void TeleportToBaseActions::onAwake(KVOData*) {
    auto* save = RuvOruz::game();
    const int bases = save ? (save->basePosition ? int(save->basePosition->size()) : 0) : 0;
    // This writes into the slot itself, so in a cheat build the bases stay marked as built after
    // the list closes.
    if (KVOConst::isCheatBuild && save)
        for (auto&& built : ensure(save->activeBaseBuilded)) built = true;
    createGridWith(bases + STATION_ROWS, false);
}

/// Each row is named after its target, so that rows can be told apart and picked by name.
std::string TeleportToBaseActions::rowName(int baseId) {
    if (baseId == ButtonTeleportToBaseScript::LEFT_STATION) return "StationLeft";
    if (baseId == ButtonTeleportToBaseScript::RIGHT_STATION) return "StationRight";
    return "Base" + std::to_string(baseId);
}

void TeleportToBaseActions::OnCreateButton(platform::SceneObject& newButton, int position) {
    newButton.setName(rowName(position - STATION_ROWS));
    if (auto* row = newButton.get<ButtonTeleportToBaseScript>()) row->initAs(position - STATION_ROWS, this);
}

void TeleportToBaseActions::OnUpdateButton(platform::SceneObject& updateButton, int position) {
    // The station test comes first, so isBuilt never gets the negative ids of positions 0 and 1.
    updateButton.setActive(position < STATION_ROWS || isBuilt(position - STATION_ROWS));
    if (auto* row = updateButton.get<ButtonTeleportToBaseScript>()) row->refresh();
}

void TeleportToBaseActions::onShowUpdate() {
    updateGrid();
    if (auto* scroll = scrollView.get()) KVOUtils::resetScrollView(this, scroll);
}

// The list closes even without a slot. A count of 0 stays 0 instead of turning negative, and a
// save is requested in that case too.
void TeleportToBaseActions::onNotifyFromButton(int, int) {
    onClickClose();
    auto* save = RuvOruz::game();
    auto* teleports = save ? slotValue(save->activeAction, 2) : nullptr;
    if (!teleports) return;
    if (*teleports > 0) --*teleports;
    if (auto* facade = RuvOruz::get()) facade->requestSaveNow();
}

void TeleportToBaseActions::onClickedInfo() {
    GameScreenServices::get().showInfo("info_teleport_hint", "info_teleport_title", "icons/item_teleport");
}

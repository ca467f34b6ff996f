/*
 * Opens the map panel and keeps its depth label in step with the view. `onShowMap()` turns the map
 * preview on and `onClickClose()` turns it off, so the two must stay paired. The depth is polled
 * every late frame.
 */
#include "game/screens/dialogs/MapActions.h"

#include "game/screens/hud/GameScreenServices.h"
#include "platform/ui/Label.h"

#include <string>

MULVER_REGISTER_COMPONENT(MapActions)

void MapActions::describe(platform::Describe<MapActions>& d) {
    d.field("tvHeight", &MapActions::tvHeight);
    d.handler("showOnPlayerPosition", &MapActions::showOnPlayerPosition);
}

MapActions* MapActions::create() { return KVOGuiPanelInterface::create<MapActions>("NEWUI/MapActions", "MapActions"); }

MapActions* MapActions::onShowMap() {
    onShow();
    GameScreenServices::get().enableMapPreview();
    showOnPlayerPosition();
    return this;
}

void MapActions::showOnPlayerPosition() {
    GameScreenServices::get().mapShowPlayer();
    refreshHeightLabel();
}

void MapActions::refreshHeightLabel() {
    const std::int32_t deep = GameScreenServices::get().mapDeep();
    // The text is rebuilt only on a change. `shownDeep` starts at the lowest 32-bit value, so a
    // first depth of 0 is still written.
    if (deep == shownDeep) return;
    shownDeep = deep;
    if (auto* label = tvHeight.get()) label->setText(std::to_string(deep) + " M");
}

void MapActions::onLateFrame() { refreshHeightLabel(); }

void MapActions::onClickClose() {
    GameScreenServices::get().disableMapPreview();
    TulvoPanel::onClickClose();
}

/*
 * Lets the player put owned items into quick slots. The grid has a cell per item, btnSelectable
 * holds the quick slots, and both read their state from the active save slot. A click in either
 * changes that slot and notifies this panel, which then refreshes both sides, so a slot and its
 * item's cell stay in step.
 */
#include "game/screens/shops/BackpackSelectableActions.h"

#include "framework/gui/KVOButton.h"
#include "framework/localization/KVOLoc.h"
#include "framework/logging/KVOLogController.h"
#include "game/screens/shops/BuyActionsShopActions.h"
#include "game/screens/shops/ShopSlot.h"
#include "game/screens/shops/ShopSprites.h"
#include "game/screens/shops/ShopsGame.h"
#include "game/state/Config.h"
#include "game/state/EventSpendOn.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/StatisticsType.h"
#include "game/state/rules/EconomyLogic.h"
#include "platform/core/Numbers.h"
#include "platform/scene/Clone.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/UISprite.h"

#include <algorithm>
#include <string>

MULVER_REGISTER_COMPONENT(BackpackSelectableActions)

void BackpackSelectableActions::describe(platform::Describe<BackpackSelectableActions>& d) {
    d.field("btnSelectable", &BackpackSelectableActions::btnSelectable);
    d.handler("onClickedInfo", &BackpackSelectableActions::onClickedInfo);
}

void BackpackSelectableActions::onAwake(KVOData*) {
    GameSaveData* slot = shop_slot::slot();
    // Must come before the grid is made, because the grid takes its size from this list. An old or
    // missing list would give the wrong number of cells.
    if (slot) BuyActionsShopActions::normaliseItemCounts(*slot);
    createGridWith(slot && slot->activeAction ? int(slot->activeAction->size()) : int(Config::ACTION_COST.size()),
                   true);
    // The place in the vector becomes the button's btnID, which is the quick slot position it
    // reads and clears.
    for (std::size_t i = 0; i < btnSelectable.size(); ++i)
        if (auto* quick = btnSelectable[i].get()) quick->initAs(int(i), this);
}

// Cells are named by item, so that one can be told from the others by name.
void BackpackSelectableActions::OnCreateButton(platform::SceneObject& newButton, int position) {
    newButton.setName("Choose" + std::to_string(position));
    if (auto* cell = newButton.get<ActionBackpackSelectableScript>()) cell->initAs(position, this);
}

void BackpackSelectableActions::OnUpdateButton(platform::SceneObject& updateButton, int) {
    // The cell keeps the item it was given on creation, so an update repaints just its count and
    // its selected state.
    if (auto* cell = updateButton.get<ActionBackpackSelectableScript>()) cell->updateButtonActions();
}

void BackpackSelectableActions::onShowUpdate() {
    for (auto& quick : btnSelectable)
        if (auto* slot = quick.get()) slot->refresh();
    updateGrid();
}

void BackpackSelectableActions::onNotifyFromButton(int, int) { onShowUpdate(); }

void BackpackSelectableActions::onClickedInfo() {
    ShopsGame::get().showInfoDialog("info_actions_hint", "info_actions", ShopSprites::part(9));
}

// Uses the cell at position 0, which is item 0. It changes the look of the button and puts nothing
// in a quick slot; without a row or cell it does nothing.
void BackpackSelectableActions::tutorialClick() {
    platform::SceneObject* row = getObjectAt(0);
    if (auto* cell = row ? row->get<ActionBackpackSelectableScript>() : nullptr) cell->selectButtonForTutorial();
}

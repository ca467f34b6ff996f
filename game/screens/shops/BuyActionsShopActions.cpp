/*
 * Sells items for money and provides the widgets that show, choose and clear them. An item's
 * number picks its price, picture, text and count in activeAction, so that list must be as long as
 * Config::ACTION_COST. A shop row can be bought by a tap, which goes through checkMoney, or by
 * holding it, which pays directly; both ways end in gained. The chooser cells and quick slots
 * change the selection in the save slot and then notify their parent panel.
 */
#include "game/screens/shops/BuyActionsShopActions.h"

#include "framework/gui/KVOButton.h"
#include "framework/localization/KVOLoc.h"
#include "framework/logging/KVOLogController.h"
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

MULVER_REGISTER_COMPONENT(ShopItemCounter)
MULVER_REGISTER_COMPONENT(BuyActionsShopActions)
MULVER_REGISTER_COMPONENT(ActionButtonBuyScript)
MULVER_REGISTER_COMPONENT(ActionBackpackSelectableScript)
MULVER_REGISTER_COMPONENT(ActionSelectedBtnScript)

namespace {

constexpr int ITEMS_SOLD = int(Config::ACTION_COST.size());
// customUpdate buys at most one item per call, so this rate also limits how fast a held row buys.
constexpr float ROW_REFRESH_PER_SECOND = 10;
// An action id above this number means an empty quick slot: 250 still counts as an item, 251 does
// not.
constexpr int EMPTY_SLOT_ABOVE = 250;

// Gives a pointer into the save slot for writing, or null without a slot; ownedCount below is the
// read-only way and gives 0 then.
std::int16_t* itemCount(int type) {
    GameSaveData* slot = shop_slot::slot();
    return slot ? shop_slot::slotAt(slot->activeAction, type) : nullptr;
}

int ownedCount(int type) {
    GameSaveData* slot = shop_slot::slot();
    return slot ? shop_slot::countAt(slot->activeAction, type) : 0;
}

} // namespace

void ShopItemCounter::describe(platform::Describe<ShopItemCounter>& d) {
    d.field("spriteButton", &ShopItemCounter::spriteButton).field("numberOfItems", &ShopItemCounter::numberOfItems);
}

void ShopItemCounter::initButtonAs(ActionButtonType type) {
    actionButtonType = type;
    if (spriteButton) spriteButton->setSprite(ShopSprites::action(int(type)));
    customUpdate();
}

void ShopItemCounter::customUpdate() {
    if (numberOfItems) numberOfItems->setText(std::to_string(ownedCount(int(actionButtonType))));
}

void BuyActionsShopActions::describe(platform::Describe<BuyActionsShopActions>& d) {
    d.field("actionsBottomGrid", &BuyActionsShopActions::actionsBottomGrid)
        .field("oneBottomItem", &BuyActionsShopActions::oneBottomItem);
    d.handler("onClickedInfo", &BuyActionsShopActions::onClickedInfo);
}

// Brings the list to one count per item for sale and leaves a list of the right length alone.
// Existing counts keep their places: with five items, {2, 1, 4} would become {2, 1, 4, 0, 0}, and
// a longer list would lose its tail.
void BuyActionsShopActions::normaliseItemCounts(GameSaveData& slot) {
    auto& counts = slot.activeAction;
    if (counts && counts->size() == std::size_t(ITEMS_SOLD)) return;
    std::vector<std::int16_t> fresh(std::size_t(ITEMS_SOLD), 0);
    if (counts) std::copy_n(counts->begin(), std::min(counts->size(), fresh.size()), fresh.begin());
    counts = std::move(fresh);
}

void BuyActionsShopActions::onAwake(KVOData*) {
    try {
        if (GameSaveData* slot = shop_slot::slot()) normaliseItemCounts(*slot);
        createGridWith(ITEMS_SOLD, true);
        platform::SceneObject* strip = actionsBottomGrid.get();
        platform::SceneObject* counter = oneBottomItem.get();
        // The strip of counters is optional: without it or its template the shop rows above still
        // work.
        if (!strip || !counter) return;
        for (int type = 0; type < ITEMS_SOLD; ++type) {
            platform::SceneObject& copy = platform::clone(*counter, strip);
            copy.setLocalScale({1, 1});
            // Sets picture and count before the copy is switched on.
            if (auto* script = copy.get<ShopItemCounter>()) script->initButtonAs(ActionButtonType(type));
            copy.setActive(true);
        }
        // The template is hidden only after the last copy is made. The grid is laid out at the
        // end, when the copies are on and the template is off.
        counter->setActive(false);
        strip->setActive(true);
        // A failure during set-up is logged and goes no further, so the code that woke the panel
        // does not see the exception.
        if (auto* grid = strip->get<platform::Grid>()) grid->reposition();
    } catch (...) { KVOLogController::logexc(std::current_exception(), "BuyActionsShopActions set-up"); }
}

// Rows are named by item, so that one can be told from the others by name.
void BuyActionsShopActions::OnCreateButton(platform::SceneObject& newButton, int position) {
    newButton.setName("Item" + std::to_string(position));
    if (auto* row = newButton.get<ActionButtonBuyScript>()) row->initAs(position);
}

void BuyActionsShopActions::onShowUpdate() { updateGrid(); }

void BuyActionsShopActions::onClickedInfo() {
    ShopsGame::get().showInfoDialog("info_buy_items_hint", "info_buy_items", ShopSprites::action(0));
}

void ActionButtonBuyScript::describe(platform::Describe<ActionButtonBuyScript>& d) {
    d.field("tvTitle", &ActionButtonBuyScript::tvTitle)
        .field("ivDiamondsNeed", &ActionButtonBuyScript::ivDiamondsNeed)
        .field("numberOfItems", &ActionButtonBuyScript::numberOfItems)
        .field("spriteButton", &ActionButtonBuyScript::spriteButton);
    d.handler("onRunAction", &ActionButtonBuyScript::onRunAction);
}

void ActionButtonBuyScript::onCreated() {
    btnSet = object().get<KVOButton>();
    if (auto* button = object().get<platform::Button>()) {
        // The press handler holds a Ref and tests it, so a press that arrives after the row is
        // gone does nothing.
        platform::Ref<ActionButtonBuyScript> self = this;
        button->onPress.add([self](bool pressed) {
            if (auto* row = self.get()) row->onPressed(pressed);
        });
    }
}

void ActionButtonBuyScript::initAs(int type) {
    updateNumberPerSecond = ROW_REFRESH_PER_SECOND;
    actionButtonType = ActionButtonType(type);
    if (spriteButton) spriteButton->setSprite(ShopSprites::action(type));
    if (tvTitle) tvTitle->setText(KVOLoc::Get("action_button_type_" + std::to_string(type)));
    // Starts hidden; updateText shows it again if the price is above the player's money.
    if (ivDiamondsNeed) ivDiamondsNeed->setActive(false);
    btnSet = object().get<KVOButton>();
    updateText();
}

// The list price with the slot's item discount applied, worked out anew on each call so that a
// changed bonus counts at once. An unknown item costs 0, and without a save slot there is no
// discount.
float ActionButtonBuyScript::price() const {
    const int type = int(actionButtonType);
    if (type < 0 || type >= ITEMS_SOLD) return 0;
    GameSaveData* slot = shop_slot::slot();
    return EconomyLogic::getDiscountedCost(Config::ACTION_COST[std::size_t(type)],
                                           slot ? slot->activeItemCostBonus : 0);
}

int ActionButtonBuyScript::owned() const { return ownedCount(int(actionButtonType)); }

void ActionButtonBuyScript::customUpdate() {
    updateText();
    checkLongPress();
}

void ActionButtonBuyScript::updateText() {
    if (!numberOfItems) return;
    if (auto* marker = ivDiamondsNeed.get()) {
        const bool short_ = price() > float(shop_slot::money());
        // Switched only when its state differs, since this runs on each refresh of the row.
        if (marker->activeSelf() != short_) marker->setActive(short_);
    }
    // In a shop row this label carries the price; in ShopItemCounter and the chooser cells the
    // label of that name carries the count.
    numberOfItems->setText(std::to_string(platform::truncToLong(price())));
    if (auto* button = btnSet.get()) {
        // Only the item limit disables the button. A row the player cannot afford stays clickable,
        // and onRunAction leaves that case to checkMoney.
        if (owned() < MAX_ITEMS)
            button->enableBtn();
        else
            button->disableBtn();
    }
}

void ActionButtonBuyScript::onPressed(bool pressed) {
    isPressed = pressed;
    if (pressed) _lastPress = platform::frameTime().realtimeSinceStartup;
}

void ActionButtonBuyScript::checkLongPress() {
    // The press time is not moved on after a purchase, so once the hold is long enough each
    // further call buys another item until the button is released.
    if (!isPressed || platform::frameTime().realtimeSinceStartup - _lastPress <= double(_longClickDuration)) return;
    buyWithMoneyOnly();
}

void ActionButtonBuyScript::buyWithMoneyOnly() {
    // Holding the button must not open a dialog, so at the item limit or without enough money it
    // just stops buying.
    if (owned() >= MAX_ITEMS || price() > float(shop_slot::money())) return;
    RuvOruz::addMoney(-platform::truncToLong(price()), EventSpendOn::Spend_BuyAction);
    gained();
    updateText();
}

// Shared by both ways of buying. It checks neither money nor the limit, so those checks have to
// come first. If the item has no count in the slot, the statistic is not raised either.
void ActionButtonBuyScript::gained() {
    std::int16_t* count = itemCount(int(actionButtonType));
    if (!count) return;
    ++*count;
    if (GameSaveData* slot = shop_slot::slot()) slot->increment(actionStatisticId(int(actionButtonType)), true);
}

void ActionButtonBuyScript::onRunAction() {
    if (owned() >= MAX_ITEMS) return;
    // This method charges nothing itself; the item is handed over here only if checkMoney returns
    // true.
    if (ShopsGame::get().checkMoney(platform::truncToLong(price()), this, false)) onBuyElement();
}

void ActionButtonBuyScript::onBuyElement() {
    gained();
    updateText();
    ShopsGame::get().playSound("sell_buy");
}

void ActionBackpackSelectableScript::describe(platform::Describe<ActionBackpackSelectableScript>& d) {
    d.field("numberOfItems", &ActionBackpackSelectableScript::numberOfItems)
        .field("tvActionName", &ActionBackpackSelectableScript::tvActionName)
        .field("spriteButton", &ActionBackpackSelectableScript::spriteButton);
    d.handler("onButtonSelected", &ActionBackpackSelectableScript::onButtonSelected);
}

void ActionBackpackSelectableScript::onAwake() { btn = object().get<TulvoButton>(); }

void ActionBackpackSelectableScript::initButton() {
    actionButtonType = ActionButtonType(btnID);
    if (spriteButton) spriteButton->setSprite(ShopSprites::action(btnID));
    if (tvActionName) tvActionName->setText(KVOLoc::Get("action_button_type_" + std::to_string(btnID)));
    // Comes last because it reads the actionButtonType set above.
    updateButtonActions();
}

void ActionBackpackSelectableScript::updateButtonActions() {
    GameSaveData* slot = shop_slot::slot();
    if (numberOfItems) numberOfItems->setText(std::to_string(ownedCount(int(actionButtonType))));
    if (!slot || !btn) return;
    // A chosen item looks disabled but keeps its collider, unlike with disableBtn, because a
    // further click is what takes it out again.
    if (slot->checkIfIsActive(actionButtonType))
        btn->disableBtnWithoutCollision();
    else
        btn->enableBtn();
}

// Works as a switch: a chosen item is taken out, another one is put in. The look is then read back
// from the slot instead of being assumed, and the parent redraws the quick slots.
void ActionBackpackSelectableScript::onButtonSelected() {
    GameSaveData* slot = shop_slot::slot();
    if (!slot) return;
    if (slot->checkIfIsActive(actionButtonType)) {
        slot->setActionAsInActive(actionButtonType);
    } else {
        slot->setActionAsActive(actionButtonType);
    }
    updateButtonActions();
    notifyParentWithId(-1);
}

void ActionBackpackSelectableScript::selectButtonForTutorial() {
    if (btn) btn->disableBtnWithoutCollision();
}

void ActionSelectedBtnScript::describe(platform::Describe<ActionSelectedBtnScript>& d) {
    d.field("deleteBtn", &ActionSelectedBtnScript::deleteBtn)
        .field("spriteButton", &ActionSelectedBtnScript::spriteButton);
    d.handler("onClickedButton", &ActionSelectedBtnScript::onClickedButton);
}

void ActionSelectedBtnScript::onAwake() { btn = object().get<TulvoButton>(); }

void ActionSelectedBtnScript::initButton() { refresh(); }

void ActionSelectedBtnScript::refresh() {
    GameSaveData* slot = shop_slot::slot();
    // Without a save slot the button is treated as an empty quick slot.
    const int id = slot ? slot->getActionIdForPos(btnID) : GameSaveData::EMPTY_QUICK_SLOT;
    const bool empty = id > EMPTY_SLOT_ABOVE;
    if (auto* picture = spriteButton.get()) {
        picture->object().setActive(!empty);
        // The id of an empty slot stands for no item, so it is never used to look up a picture.
        if (!empty) picture->setSprite(ShopSprites::action(id));
    }
    if (deleteBtn) deleteBtn->setActive(!empty);
    if (auto* button = btn.get()) {
        if (empty)
            button->disableBtn();
        else
            button->enableBtn();
    }
}

void ActionSelectedBtnScript::onClickedButton() {
    GameSaveData* slot = shop_slot::slot();
    if (!slot) return;
    // The slot is cleared through the item it holds: btnID gives the position, the position gives
    // the item's id, and that item is set inactive. The parent is told afterwards so that the
    // item's cell can be chosen again.
    slot->setActionAsInActive(ActionButtonType(slot->getActionIdForPos(btnID)));
    refresh();
    notifyParentWithId(-1);
}

/*
 * Runs the backpack and the sell shop, two grids over the mineral counts in the active save slot.
 * A row's position is its mineral's number, and rows for minerals not carried are hidden, not
 * removed. Buttons change the counts in the slot directly, then the panel redraws from them, so no
 * copy of a count is kept here. A backpack cell reports a change to its parent, which answers with
 * a full onShowUpdate; the sell shop calls its own. Single and bulk sales both take their price
 * from SellShopActions::saleValue.
 */
#include "game/screens/shops/BackpackActions.h"

#include "framework/gui/KVOButton.h"
#include "framework/localization/KVOLoc.h"
#include "game/screens/shops/ShopSlot.h"
#include "game/screens/shops/ShopSprites.h"
#include "game/screens/shops/ShopsGame.h"
#include "game/state/EventSpendOn.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/rules/EconomyLogic.h"
#include "platform/core/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UISprite.h"

#include <string>

MULVER_REGISTER_COMPONENT(BackpackActions)
MULVER_REGISTER_COMPONENT(BackpackButtonScript)
MULVER_REGISTER_COMPONENT(SellShopActions)
MULVER_REGISTER_COMPONENT(SellButton)

namespace {

constexpr platform::Color EMPTY_CELL{0.5f, 0.5f, 0.5f, 1};

int carried(int type) {
    GameSaveData* slot = shop_slot::slot();
    return slot ? shop_slot::countAt(slot->activeMinerals, type) : 0;
}

// Adds up in int, so several large 16-bit counts cannot overflow the sum.
int carriedTotal() {
    GameSaveData* slot = shop_slot::slot();
    if (!slot || !slot->activeMinerals) return 0;
    int sum = 0;
    for (std::int16_t count : *slot->activeMinerals) sum += count;
    return sum;
}

} // namespace

void BackpackActions::describe(platform::Describe<BackpackActions>& d) {
    d.field("tvMaxItems", &BackpackActions::tvMaxItems).field("lNoMinerals", &BackpackActions::lNoMinerals);
    d.handler("onClickedInfo", &BackpackActions::onClickedInfo);
}

void BackpackActions::onAwake(KVOData*) {
    activeMaxNumber = shop_slot::mineralsInWorld();
    // The grid gets a row for each mineral of the world, carried or not; createMineralButton
    // decides later which of them show.
    createGridWith(activeMaxNumber, false);
}

void BackpackActions::OnCreateButton(platform::SceneObject& newButton, int position) {
    createMineralButton(newButton, position);
}

void BackpackActions::OnUpdateButton(platform::SceneObject& updateButton, int position) {
    createMineralButton(updateButton, position);
}

// Serves both creation and update. The cell is set up even when its row is then hidden, so it
// already knows its mineral when a piece is first picked up.
void BackpackActions::createMineralButton(platform::SceneObject& row, int position) {
    if (auto* cell = row.get<BackpackButtonScript>()) cell->initAs(position, this);
    row.setActive(position < activeMaxNumber && carried(position) > 0);
}

void BackpackActions::onShowUpdate() {
    updateGrid();
    const int load = carriedTotal();
    GameSaveData* slot = shop_slot::slot();
    if (tvMaxItems)
        tvMaxItems->setText(std::to_string(load) + "/" + std::to_string(slot ? slot->activeMaxMineralsNumber : 0));
    // The hint for an empty backpack shows only while the load is zero or less.
    if (lNoMinerals) lNoMinerals->object().setActive(load <= 0);
}

// Both arguments are ignored: selling or dropping a piece can empty a row and changes the load, so
// the whole panel is redrawn.
void BackpackActions::onNotifyFromButton(int, int) { onShowUpdate(); }

void BackpackActions::onClickedInfo() {
    ShopsGame::get().showInfoDialog("info_backpack_hint", "info_backpack", ShopSprites::part(4));
}

void BackpackButtonScript::describe(platform::Describe<BackpackButtonScript>& d) {
    d.field("mineralSprite", &BackpackButtonScript::mineralSprite)
        .field("tvCounter", &BackpackButtonScript::tvCounter)
        .field("tvName", &BackpackButtonScript::tvName)
        .field("tvPriceOne", &BackpackButtonScript::tvPriceOne);
    d.handler("sellElement", &BackpackButtonScript::sellElement)
        .handler("removeElement", &BackpackButtonScript::removeElement);
}

void BackpackButtonScript::onAwake() {
    btnBackpack = object().get<KVOButton>();
    panelSprite = object().get<platform::UISprite>();
    updateText();
}

// Starts from the assumption that the mineral is found and takes it back if it is not. Name and
// price get the unknown text first, and updateText then overwrites them for a found mineral, so it
// has to run last.
void BackpackButtonScript::initButton() {
    wasChanged = true;
    mineralType = btnID;
    const int world = shop_slot::world();
    if (mineralSprite) mineralSprite->setSprite(ShopSprites::mineral(mineralType, world));
    if (!shop_slot::mineralFound(mineralType)) {
        wasChanged = false;
        if (mineralSprite) mineralSprite->setSprite(ShopSprites::unknownMineral);
    }
    if (tvName) {
        tvName->setText(KVOLoc::Get("dialog_unknown"));
        if (tvPriceOne) tvPriceOne->setText(KVOLoc::Get("dialog_unknown"));
    }
    updateText();
}

void BackpackButtonScript::refresh() {
    if (isActiveAndEnabled()) initButton();
}

void BackpackButtonScript::updateText() {
    GameSaveData* slot = shop_slot::slot();
    std::int16_t* count = slot ? shop_slot::slotAt(slot->activeMinerals, mineralType) : nullptr;
    // Without a counter label or a count in the slot nothing more is painted, and the texts set by
    // initButton stay.
    if (!tvCounter || !count) return;
    // The cell's button tints from the colour it first saw; a carried mineral must not keep an empty cell's grey.
    auto paint = [this](platform::Color color) {
        platform::UISprite* sprite = panelSprite.get();
        if (!sprite) return;
        sprite->color = color;
        if (auto* button = sprite->object().get<platform::Button>()) button->resetBaseColor();
    };
    // A count below zero is also put right in the slot here, so the label cannot show a negative
    // number.
    if (*count <= 0) {
        paint(EMPTY_CELL);
        *count = 0;
        if (btnBackpack) btnBackpack->disableBtn();
    } else {
        paint(platform::Color::white());
        if (btnBackpack) btnBackpack->enableBtn();
    }
    tvCounter->setText(std::to_string(*count));
    if (tvName && wasChanged) tvName->setText(shop_slot::mineralName(mineralType));
    const bool found = shop_slot::mineralFound(mineralType);
    // Catches a mineral found after initButton ran: its picture replaces the unknown one once, and
    // the flag stops later calls from setting it again.
    if (!wasChanged && found) {
        wasChanged = true;
        if (mineralSprite) mineralSprite->setSprite(ShopSprites::mineral(mineralType, shop_slot::world()));
    }
    // This is the mineral's plain value; the bonus and the found count that saleValue works with
    // are not in it.
    if (tvPriceOne)
        tvPriceOne->setText(found ? std::to_string(platform::truncToLong(shop_slot::mineralValue(mineralType)))
                                  : KVOLoc::Get("dialog_unknown"));
}

// Changes the count in the save slot itself: 3 becomes 2 and gives true, while 0 or -1 ends at 0
// and gives false.
bool BackpackButtonScript::takeOne() {
    GameSaveData* slot = shop_slot::slot();
    std::int16_t* count = slot ? shop_slot::slotAt(slot->activeMinerals, mineralType) : nullptr;
    if (!count) return false;
    if (*count <= 0) {
        *count = 0;
        return false;
    }
    --*count;
    return true;
}

void BackpackButtonScript::sellElement() {
    GameSaveData* slot = shop_slot::slot();
    if (slot && shop_slot::countAt(slot->activeMinerals, mineralType) > 0) {
        ShopsGame::get().playSound("sell_buy");
        takeOne();
        // The piece is already out of the backpack at this point. That does not affect its price,
        // because saleValue reads activeTotalMinerals and not the carried count.
        RuvOruz::addMoney(SellShopActions::saleValue(mineralType, 1), EventSpendOn::Earn_SoldMineral);
        updateText();
    } else {
        // Nothing is paid for an empty stack; the call just brings a negative count back to zero.
        takeOne();
    }
    // Leads to BackpackActions::onNotifyFromButton, which hides this row if its last piece is
    // gone.
    notifyParentWithId(-1);
}

// Follows the same steps as sellElement, but pays nothing.
void BackpackButtonScript::removeElement() {
    GameSaveData* slot = shop_slot::slot();
    if (slot && shop_slot::countAt(slot->activeMinerals, mineralType) > 0) {
        ShopsGame::get().playSound("throw");
        takeOne();
        updateText();
    } else {
        takeOne();
    }
    notifyParentWithId(-1);
}

void SellShopActions::describe(platform::Describe<SellShopActions>& d) {
    d.field("btnSell", &SellShopActions::btnSell)
        .field("tvPrice", &SellShopActions::tvPrice)
        .field("tvNoMinerals", &SellShopActions::tvNoMinerals);
    d.handler("onSellAllClicked", &SellShopActions::onSellAllClicked)
        .handler("onClickInfo", &SellShopActions::onClickInfo);
}

// Works in two steps: the mineral's value and the slot's sale bonus give a unit price, then the
// number of pieces and the total found so far give the sum. Without a save slot it is 0.
int SellShopActions::saleValue(int type, int count) {
    GameSaveData* slot = shop_slot::slot();
    if (!slot) return 0;
    const float unit = EconomyLogic::getMineralUnitPrice(shop_slot::mineralValue(type), slot->activeSellMoneyBonus);
    return EconomyLogic::getSaleValue(count, unit, shop_slot::countAt(slot->activeTotalMinerals, type));
}

// Values each stack with one saleValue call for its whole count, just as onSellAllClicked does, so
// the price shown and the money paid follow the same sum.
std::int64_t SellShopActions::backpackValue() {
    GameSaveData* slot = shop_slot::slot();
    if (!slot || !slot->activeMinerals) return 0;
    std::int64_t total = 0;
    for (std::size_t type = 0; type < slot->activeMinerals->size(); ++type)
        if (const int count = (*slot->activeMinerals)[type]; count != 0) total += saleValue(int(type), count);
    return total;
}

void SellShopActions::onAwake(KVOData*) {
    activeMaxNumber = shop_slot::mineralsInWorld();
    createGridWith(activeMaxNumber, false);
}

void SellShopActions::OnCreateButton(platform::SceneObject& newButton, int position) {
    createSellButton(newButton, position);
}

void SellShopActions::OnUpdateButton(platform::SceneObject& updateButton, int position) {
    createSellButton(updateButton, position);
}

void SellShopActions::createSellButton(platform::SceneObject& row, int position) {
    // Unlike the backpack, a hidden row is left without set-up here. The next grid update that
    // finds the mineral carried shows the row and sets it up.
    if (position >= activeMaxNumber || carried(position) < 1) {
        row.setActive(false);
        return;
    }
    row.setActive(true);
    if (auto* cell = row.get<SellButton>()) cell->initAs(position, this);
}

void SellShopActions::onShowUpdate() {
    const std::int64_t total = backpackValue();
    // An empty backpack shows no price at all instead of a zero.
    if (tvPrice) tvPrice->setText(total == 0 ? std::string() : RuvOruz::showMoney(std::uint64_t(total)));
    updateGrid();
    auto* button = btnSell.get();
    if (carriedTotal() > 0) {
        if (button) button->enableBtn();
        if (tvNoMinerals) tvNoMinerals->object().setActive(false);
    } else {
        if (tvNoMinerals) tvNoMinerals->object().setActive(true);
        if (button) button->disableBtn();
    }
}

void SellShopActions::onSellAllClicked() {
    GameSaveData* slot = shop_slot::slot();
    if (!slot || !slot->activeMinerals) return;
    bool sold = false;
    for (std::size_t type = 0; type < slot->activeMinerals->size(); ++type) {
        // A reference into the slot, so setting it to zero below empties the real stack. The money
        // is worked out first, while the count is still there.
        std::int16_t& count = (*slot->activeMinerals)[type];
        if (count > 0) {
            RuvOruz::addMoney(saleValue(int(type), count), EventSpendOn::Earn_SoldMineral);
            sold = true;
        }
        // Runs for stacks that were not sold too, which clears negative counts. A second click
        // then finds nothing to pay for.
        count = 0;
    }
    // One sound for the whole sale, however many stacks it had, and none if the backpack was
    // empty.
    if (sold) ShopsGame::get().playSound("sell_buy");
    onShowUpdate();
}

void SellShopActions::onClickInfo() {
    ShopsGame::get().showInfoDialog("info_sell_hint", "info_sell", ShopSprites::coin);
}

void SellButton::describe(platform::Describe<SellButton>& d) {
    d.field("mineralSprite", &SellButton::mineralSprite)
        .field("tvCounter", &SellButton::tvCounter)
        .field("lessValueObj", &SellButton::lessValueObj);
}

void SellButton::initButton() {
    GameSaveData* slot = shop_slot::slot();
    if (mineralSprite) mineralSprite->setSprite(ShopSprites::mineral(btnID, shop_slot::world()));
    if (tvCounter) tvCounter->setText(std::to_string(slot ? shop_slot::countAt(slot->activeMinerals, btnID) : 0));
    // The number is checked against the found-count list first; without a slot, a list or an entry
    // the mark for a lower value stays off.
    const bool less = slot && slot->activeTotalMinerals && btnID >= 0 &&
                      std::size_t(btnID) < slot->activeTotalMinerals->size() &&
                      EconomyLogic::isMineralOverfound(shop_slot::countAt(slot->activeTotalMinerals, btnID));
    if (lessValueObj) lessValueObj->setActive(less);
}

/*
 * Builds a grid of ten rows and lets a row sell the next level of its part. Rows keep no copy of
 * the level: they read it, and the price derived from it, from the current slot whenever they draw
 * or buy. A press runs buyElement, which takes the money, and then onBuyElement, which stores the
 * level and redraws the row. If the purchase changes the Mulver's look, the model is rebuilt and
 * the refund offer waits until the new-look dialog is answered; otherwise the offer comes at once.
 * The row finally notifies its parent so that the grid is updated.
 */
#include "game/screens/shops/UpdateShopActions.h"

#include "framework/gui/KVOButton.h"
#include "framework/localization/KVOLoc.h"
#include "framework/logging/KVOConst.h"
#include "framework/threads/KVOThread.h"
#include "game/screens/shops/NeedMoreMoneyDailog.h"
#include "game/screens/shops/NewPlayerUnlockActions.h"
#include "game/screens/shops/ShopSprites.h"
#include "game/screens/shops/ShopsGame.h"
#include "game/state/Config.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/RuvOruzHooks.h"
#include "game/state/rules/EconomyLogic.h"
#include "game/state/rules/PlayerLogic.h"
#include "platform/core/Numbers.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UISprite.h"

#include <algorithm>
#include <string>

MULVER_REGISTER_COMPONENT(UpdateShopActions)
MULVER_REGISTER_COMPONENT(UpgradeItemScript)

namespace {

/// The price of a cheat build's every level.
constexpr float CHEAT_PRICE = 100;
/// The new look waits this long after the model was rebuilt.
constexpr std::int32_t NEW_LOOK_DELAY_MS = 10;

} // namespace

void UpdateShopActions::describe(platform::Describe<UpdateShopActions>& d) {
    d.field("scrollView", &UpdateShopActions::scrollView);
    d.handler("onClickedInfo", &UpdateShopActions::onClickedInfo).handler("goUp", &UpdateShopActions::goUp);
}

void UpdateShopActions::onAwake(KVOData*) { createGridWith(ROWS, true); }

void UpdateShopActions::onShowUpdate() { updateGrid(); }

// Both ids are ignored and the grid is updated as a whole, because one purchase lowers the money
// that the other rows compare with their own price.
void UpdateShopActions::onNotifyFromButton(int, int) { onShowUpdate(); }

// Rows and their buy buttons are named by part, so that one can be told from the others by name.
void UpdateShopActions::OnCreateButton(platform::SceneObject& newButton, int position) {
    const std::string name = "Upgrade" + std::to_string(position);
    newButton.setName(name);
    auto* row = newButton.get<UpgradeItemScript>();
    if (!row) return;
    if (row->btnBuy) row->btnBuy->object().setName(name + "Buy");
    row->initAs(position, this);
}

void UpdateShopActions::OnUpdateButton(platform::SceneObject& updateButton, int) {
    if (auto* row = updateButton.get<UpgradeItemScript>()) row->refresh();
}

void UpdateShopActions::onClickedInfo() {
    ShopsGame::get().showInfoDialog("info_upgrades_hint", "info_upgrade_title", ShopSprites::part(1));
}

void UpdateShopActions::goUp() {
    if (auto* view = scrollView.get()) view->resetPosition();
}

UpgradeItemScript::UpgradeItemScript() {
    for (int i = 0; i < UpdateShopActions::ROWS; ++i) texUpgradeTable[std::size_t(i)] = ShopSprites::part(i);
}

void UpgradeItemScript::describe(platform::Describe<UpgradeItemScript>& d) {
    d.field("tvName", &UpgradeItemScript::tvName)
        .field("tvCost", &UpgradeItemScript::tvCost)
        .field("icoCoins", &UpgradeItemScript::icoCoins)
        .field("icoFull", &UpgradeItemScript::icoFull)
        .field("btnBuy", &UpgradeItemScript::btnBuy)
        .field("partImage", &UpgradeItemScript::partImage)
        .field("levelImages", &UpgradeItemScript::levelImages)
        .field("ivDiamondsNeed", &UpgradeItemScript::ivDiamondsNeed);
    d.handler("buyElement", &UpgradeItemScript::buyElement).handler("onShowInfoFor", &UpgradeItemScript::onShowInfoFor);
}

int UpgradeItemScript::getBoughtLevel(UpgradePartItem part) {
    GameSaveData* slot = RuvOruz::game();
    return slot ? PlayerLogic::getBoughtLevel(slot->activePartsLevels, static_cast<int>(part)) : 0;
}

// The level is the one already owned, so a part at level 0 asks for the price of its first
// purchase. The part plays no role: rows at the same level cost the same.
float UpgradeItemScript::getPrice(int level) {
    GameSaveData* slot = RuvOruz::game();
    return EconomyLogic::getUpgradeCost(Config::PART_ONE_COST, level, slot ? slot->activeItemCostBonus : 0);
}

// The part comes from an unchecked cast of the button's index, so the range is tested before the
// table is read.
void UpgradeItemScript::showPartImage() {
    if (partImage && part() >= 0 && part() < UpdateShopActions::ROWS)
        partImage->setSprite(texUpgradeTable[std::size_t(part())]);
}

void UpgradeItemScript::showPrice(int level) {
    if (!tvCost) return;
    // The fraction is dropped exactly as in buyElement, so a price of 149.9 is shown and charged
    // as 149. A result of 0 or less leaves the label blank.
    const std::int64_t price = platform::truncToLong(getPrice(level));
    tvCost->setText(price <= 0 ? std::string() : RuvOruz::showMoney(std::uint64_t(price)));
}

void UpgradeItemScript::initButton() {
    // This has to come first: the picture, the name and the bought level below are all looked up
    // through partType.
    partType = static_cast<UpgradePartItem>(btnID);
    showPartImage();
    if (tvName) tvName->setText(KVOLoc::Get("tv_title_item_" + std::to_string(part())));
    const int level = getBoughtLevel(partType);
    showPrice(level);
    checkLevelsFor(level);
    checkBuyBtn(level);
    if (ivDiamondsNeed) ivDiamondsNeed->setActive(false);
}

// Marks fill from the first one: level 3 lights marks 0, 1 and 2, and level 0 lights none.
void UpgradeItemScript::checkLevelsFor(int level) {
    for (int i = 0; i < marks(); ++i)
        if (auto* mark = levelImages[std::size_t(i)].get()) mark->object().setActive(i < level);
}

void UpgradeItemScript::checkBuyBtn(int level) {
    // The number of mark widgets is the level cap. With five marks, level 4 can still be raised
    // and level 5 shows the row as full; buyElement applies the same limit.
    const bool open = level < marks();
    if (icoFull) icoFull->setActive(!open);
    if (icoCoins) icoCoins->setActive(open);
    if (auto* button = btnBuy.get()) {
        if (open) {
            button->object().setActive(true);
            button->enableBtn();
        } else {
            button->disableBtn();
            button->object().setActive(false);
        }
    }
}

// Updates only what can change without a purchase in this row. The price text and the marks are
// drawn by initButton and onBuyElement.
void UpgradeItemScript::refresh() {
    const int level = getBoughtLevel(partType);
    checkBuyBtn(level);
    if (auto* marker = ivDiamondsNeed.get()) {
        GameSaveData* slot = RuvOruz::game();
        const bool short_ = slot && getPrice(level) > float(slot->activeMoney);
        if (marker->activeSelf() != short_) marker->setActive(short_);
    }
    showPartImage();
}

// Records what the refund offer needs before any money moves. With 500 held and a price of 120, a
// direct payment leaves startPurchaseMoney at 500 and toReturnMoney at 120. When checkMoney
// returns false, toReturnMoney stays 0, so a later call of onBuyElement through pay-the-difference
// makes no refund offer.
void UpgradeItemScript::buyElement() {
    const int level = getBoughtLevel(partType);
    if (level >= marks()) return;
    float price = getPrice(level);
    GameSaveData* slot = RuvOruz::game();
    startPurchaseMoney = slot ? slot->activeMoney : 0;
    toReturnMoney = 0;
    if (KVOConst::isCheatBuild) price = CHEAT_PRICE;
    const std::int64_t toPay = platform::truncToLong(price);
    if (ShopsGame::get().checkMoney(toPay, this, true)) {
        // Set before onBuyElement runs, since that method decides on the refund offer by this
        // value.
        toReturnMoney = toPay;
        onBuyElement();
    }
}

void UpgradeItemScript::onBuyElement() {
    GameSaveData* slot = RuvOruz::game();
    if (!slot) return;
    ShopsGame& game = ShopsGame::get();
    // Read before the new level is stored, so that the recount further down has an old value to be
    // compared with.
    const int storedLook = game.mulverLevel();
    const int level = getBoughtLevel(partType) + 1;
    game.playSound("sell_buy");
    auto& levels = slot->activePartsLevels;
    // The stored levels may be absent or shorter than the part list. They are then extended with
    // zeros: seven stored levels keep places 0 to 6, and parts 7 to 9 start at 0. Without this the
    // write below could fall outside the vector.
    if (!levels || levels->size() < std::size_t(UpdateShopActions::ROWS)) {
        std::vector<std::uint8_t> grown(std::size_t(UpdateShopActions::ROWS), 0);
        if (levels) std::copy(levels->begin(), levels->end(), grown.begin());
        levels = std::move(grown);
    }
    (*levels)[std::size_t(part())] = std::uint8_t(level);
    PlayerLogic::applyUpgrade(*slot, partType, level);
    const bool more = level < int(Config::PART_ONE_COST.size());
    showPrice(level);
    if (icoCoins) icoCoins->setActive(more);
    if (icoFull) icoFull->setActive(!more);
    checkLevelsFor(level);
    checkBuyBtn(level);

    // An unchanged count means the model can stay as it is, so the refund offer need not wait for
    // a dialog.
    if (game.recountMulverLevel() == storedLook) {
        if (toReturnMoney > 0) showReturnMoneyDialog();
    } else {
        game.rebuildMulver();
        showNewLookThenOffer();
    }
    notifyParentWithId(-1);
}

// The new look is started from the scene controller, not this row: closing the shop at once deactivates the
// row, and a step it hosted would never run, leaving the rebuilt Mulver unstarted.
void UpgradeItemScript::showNewLookThenOffer() {
    KVOBehaviour* host = ShopsGame::get().sceneHost();
    if (!host) host = KVO::instance();
    // The row may be gone by the time the delayed step or the dialog's answer arrives, so the
    // lambdas hold a reference and test it instead of capturing this.
    platform::Ref<UpgradeItemScript> row = this;
    KVOThread::onPostStart(host, NEW_LOOK_DELAY_MS, [row] {
        if (auto* dialog = NewPlayerUnlockActions::create()) {
            dialog->onShow();
            // The refund offer hangs on this dialog's answer, which keeps the two dialogs from
            // opening together. If no dialog could be created there is no offer, but the Mulver is
            // still started below.
            dialog->setDelegate([row](int, KVODialogButtonType) {
                if (auto* self = row.get(); self && self->toReturnMoney > 0) self->showReturnMoneyDialog();
            });
        }
        ShopsGame::get().startMulverWithParticle();
    });
}

void UpgradeItemScript::showReturnMoneyDialog() {
    if (!EconomyLogic::isRefundWorthOffering(toReturnMoney, startPurchaseMoney)) return;
    if (NeedMoreMoneyDailog::wasShownThisSession || !RuvOruz::hooks().isRewardAdsAvailable()) return;
    // Set before the dialog is created, so even a failed creation uses up the session's one offer.
    NeedMoreMoneyDailog::wasShownThisSession = true;
    if (auto* dialog = NeedMoreMoneyDailog::create()) dialog->onShowFor(toReturnMoney);
    // Cleared so that the same payment can't be offered back twice.
    toReturnMoney = 0;
}

void UpgradeItemScript::onShowInfoFor() {
    const std::string id = std::to_string(part());
    const std::string sprite =
        part() >= 0 && part() < UpdateShopActions::ROWS ? texUpgradeTable[std::size_t(part())] : "";
    ShopsGame::get().showInfoDialog("info_upgrade_hint_for_" + id, "info_upgrade_title_" + id, sprite);
}

/*
 * Shows one of three packs from a constant table and buys whichever was shown last. onShowAs
 * stores the id, onShowUpdate checks its range, and showPack switches the views, fills the labels
 * and records the product id in currentSki. The buy handler reads only currentSki, never packID.
 */
#include "game/screens/store/SpecialPackDialog.h"

#include "framework/utils/KVOUtils.h"
#include "platform/ui/Label.h"
#include "services/game_services/KVOGame.h"
#include "services/purchases/PurchaseLogic.h"

#include <array>

MULVER_REGISTER_COMPONENT(SpecialPackDialog)

namespace {

// The product is a function pointer, so the table can be constexpr and the id is asked for when
// the pack is shown.
struct SpecialPack {
    std::string (*product)();
    int diamonds;
    int money;
};

constexpr std::array<SpecialPack, 3> PACKS{{
    {&KVOGame::IAP_MONEY_SPECIAL_1_SKI, PurchaseLogic::IAP_DIAMONDS_SPECIAL_1, PurchaseLogic::IAP_MONEY_SPECIAL_1},
    {&KVOGame::IAP_MONEY_SPECIAL_2_SKI, PurchaseLogic::IAP_DIAMONDS_SPECIAL_2, PurchaseLogic::IAP_MONEY_SPECIAL_2},
    {&KVOGame::IAP_MONEY_SPECIAL_3_SKI, PurchaseLogic::IAP_DIAMONDS_SPECIAL_3, PurchaseLogic::IAP_MONEY_SPECIAL_3},
}};

} // namespace

void SpecialPackDialog::describe(platform::Describe<SpecialPackDialog>& d) {
    d.field("pack1", &SpecialPackDialog::pack1)
        .field("pack2", &SpecialPackDialog::pack2)
        .field("pack3", &SpecialPackDialog::pack3)
        .field("realItemPrice", &SpecialPackDialog::realItemPrice)
        .field("addGems1", &SpecialPackDialog::addGems1)
        .field("addGems2", &SpecialPackDialog::addGems2)
        .field("addGems3", &SpecialPackDialog::addGems3)
        .field("addMoney1", &SpecialPackDialog::addMoney1)
        .field("addMoney2", &SpecialPackDialog::addMoney2)
        .field("addMoney3", &SpecialPackDialog::addMoney3);
    d.handler("onClickedBuyItem", &SpecialPackDialog::onClickedBuyItem);
}

SpecialPackDialog* SpecialPackDialog::create() { return KVO::create<SpecialPackDialog>(templatePath, panelName); }

// Gives null both when no panel has this name and when the one found is of another type.
SpecialPackDialog* SpecialPackDialog::getIfExist() { return dynamic_cast<SpecialPackDialog*>(KVO::findUI(panelName)); }

SpecialPackDialog* SpecialPackDialog::onShowAs(int id) {
    // Must come before onShowUpdate, which picks the pack from it.
    packID = id;
    onShowUpdate();
    KVOUtils::updateTime(0);
    onShow();
    return this;
}

void SpecialPackDialog::onShowUpdate() {
    if (packID >= 0 && packID < int(PACKS.size())) showPack(packID);
}

void SpecialPackDialog::showPack(int index) {
    const std::array<platform::SceneObject*, 3> views{pack1.get(), pack2.get(), pack3.get()};
    const std::array<platform::Label*, 3> gems{addGems1.get(), addGems2.get(), addGems3.get()};
    const std::array<platform::Label*, 3> money{addMoney1.get(), addMoney2.get(), addMoney3.get()};
    // Index 1 turns pack2 on and pack1 and pack3 off; a view the template lacks is skipped.
    for (std::size_t i = 0; i < views.size(); ++i)
        if (views[i]) views[i]->setActive(int(i) == index);
    const SpecialPack& pack = PACKS[std::size_t(index)];
    // Set together with the price below, so that a purchase charges for the pack on screen.
    currentSki = pack.product();
    if (platform::Label* price = realItemPrice.get())
        price->setText(KVO::instance() ? KVO::instance()->getProductPriceFor(currentSki) : std::string(" - "));
    if (platform::Label* label = gems[std::size_t(index)]) label->setText(std::to_string(pack.diamonds));
    if (platform::Label* label = money[std::size_t(index)]) label->setText(std::to_string(pack.money));
}

void SpecialPackDialog::onClickedBuyItem() {
    // Stays empty until a pack has been shown, so an earlier tap buys nothing.
    if (currentSki.empty()) return;
    if (KVO* facade = KVO::instance()) facade->onPurchaseItem(currentSki, [](bool) {});
}

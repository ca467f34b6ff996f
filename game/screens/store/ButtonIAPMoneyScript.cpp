/*
 * Fills one diamond pack row and starts its purchase. initWithIAP stores the product id first,
 * because both refreshPrice and onConsumeItem work from it. Later writes in that method
 * deliberately replace earlier ones, so their order decides what the labels finally show.
 */
#include "game/screens/store/ButtonIAPMoneyScript.h"

#include "framework/facade/KVO.h"
#include "framework/localization/KVOLoc.h"
#include "framework/logging/KVOConst.h"
#include "framework/logging/KVOLogController.h"
#include "platform/ui/Label.h"
#include "services/purchases/PurchaseLogic.h"

MULVER_REGISTER_COMPONENT(ButtonIAPMoneyScript)

namespace {

constexpr platform::Color SPECIAL_COLOR{1.f, 0.92156863f, 0.015686275f, 1.f};

std::string plus(int amount) { return "+" + std::to_string(amount); }

void colour(const platform::Ref<platform::Label>& label, platform::Color color) {
    if (platform::Label* l = label.get()) l->color = color;
}

void write(const platform::Ref<platform::Label>& label, std::string text) {
    if (platform::Label* l = label.get()) l->setText(std::move(text));
}

} // namespace

const std::array<std::string, 4> ButtonIAPMoneyScript::moneyTable{
    plus(PurchaseLogic::IAP_MONEY_1), plus(PurchaseLogic::IAP_MONEY_2), plus(PurchaseLogic::IAP_MONEY_3),
    plus(PurchaseLogic::IAP_MONEY_4)};

void ButtonIAPMoneyScript::describe(platform::Describe<ButtonIAPMoneyScript>& d) {
    d.field("tvPrice", &ButtonIAPMoneyScript::tvPrice)
        .field("tvMoney", &ButtonIAPMoneyScript::tvMoney)
        .field("lSpecial", &ButtonIAPMoneyScript::lSpecial);
    d.handler("onConsumeItem", &ButtonIAPMoneyScript::onConsumeItem);
}

void ButtonIAPMoneyScript::initWithIAP(const std::string& id, int position, bool isSpecial) {
    skiToConsume = id;
    const platform::Color look = isSpecial ? SPECIAL_COLOR : platform::Color::white();
    colour(tvPrice, look);
    colour(tvMoney, look);
    colour(lSpecial, look);
    write(lSpecial, isSpecial ? KVOLoc::Get("iap_most_popular") : std::string());
    refreshPrice();
    if (position >= 0 && position < int(moneyTable.size())) write(tvMoney, moneyTable[std::size_t(position)]);
    // The last of the four packs has its own caption, which wins over the special one. If it is
    // also special, the price and amount stay in the special colour while the caption turns white.
    if (position == 3) {
        write(lSpecial, KVOLoc::Get("iap_best_value"));
        colour(lSpecial, platform::Color::white());
    }
    // Must follow refreshPrice, which would otherwise overwrite the offline text.
    if (!KVOConst::isInternetConnection) write(tvPrice, KVOLoc::Get("wiki_title_unknown"));
    posID = position;
}

void ButtonIAPMoneyScript::refreshPrice() {
    if (KVO* facade = KVO::instance()) write(tvPrice, facade->getProductPriceFor(skiToConsume));
}

void ButtonIAPMoneyScript::onConsumeItem() {
    if (skiToConsume.empty()) return;
    // An exception from starting the purchase is logged here and does not leave the click handler.
    try {
        if (KVO* facade = KVO::instance()) facade->onPurchaseItem(skiToConsume, [](bool) {});
    } catch (...) { KVOLogController::logexc(std::current_exception(), "ButtonIAPMoneyScript.onConsumeItem"); }
}

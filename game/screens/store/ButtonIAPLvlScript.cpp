/*
 * Fills a store row with a product's price and level text, and starts the purchase of the id that
 * initWithIAP stored.
 */
#include "game/screens/store/ButtonIAPLvlScript.h"

#include "framework/facade/KVO.h"
#include "platform/ui/Label.h"
#include "platform/ui/UISprite.h"

MULVER_REGISTER_COMPONENT(ButtonIAPLvlScript)

void ButtonIAPLvlScript::describe(platform::Describe<ButtonIAPLvlScript>& d) {
    d.field("icoSpecial", &ButtonIAPLvlScript::icoSpecial)
        .field("tvLevel", &ButtonIAPLvlScript::tvLevel)
        .field("tvPrice", &ButtonIAPLvlScript::tvPrice);
    d.handler("onBuyItem", &ButtonIAPLvlScript::onBuyItem);
}

void ButtonIAPLvlScript::initWithIAP(const std::string& id, int position, bool isSpecial) {
    skiToBuy = id;
    if (platform::UISprite* special = icoSpecial.get()) special->object().setActive(isSpecial);
    if (platform::Label* price = tvPrice.get())
        price->setText(KVO::instance() ? KVO::instance()->getProductPriceFor(id) : std::string(" - "));
    // The table has one entry, so only position 0 writes a text; at other positions the label
    // keeps what it had.
    if (platform::Label* level = tvLevel.get(); level && position >= 0 && position < int(moneyTable.size()))
        level->setText(moneyTable[std::size_t(position)]);
}

void ButtonIAPLvlScript::onBuyItem() {
    // Does nothing until an id has been set.
    if (KVO* facade = KVO::instance(); facade && !skiToBuy.empty()) facade->onPurchaseItem(skiToBuy, [](bool) {});
}
